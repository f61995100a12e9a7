/*
 * Starts faretool without a window and sends the arguments, less the program name, to ReadingTool
 * if it claims them, otherwise to FareTool.
 */
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "faretool/FareTool.h"
#include "faretool/ReadingTool.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments().mid(1);
    if (ReadingTool::Handles(arguments))
        return ReadingTool::Run(arguments, out, err);
    return FareTool::Run(arguments, out, err);
}
