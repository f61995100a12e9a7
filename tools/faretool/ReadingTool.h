#pragma once

#include <QStringList>

class QTextStream;

// The faretool verbs that read texts as the speech engine does, with the speech module the
// program loads: "reading", "tape-readings" and "tape-start --english".
namespace ReadingTool {

// Whether `arguments` (without the program name) name one of these verbs.
bool Handles(const QStringList& arguments);

// Runs the verb; a FareTool exit code (2 also when the speech module or its dictionary is
// missing).
int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace ReadingTool
