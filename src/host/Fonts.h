#pragma once

#include <QFont>
#include <QList>
#include <QString>

// The faces the program asks for by name, and the installed faces that stand in for them.
namespace host {

struct FaceStandIn {
    QString asked;
    QString standIn;
};

// The substitution table: segment-digit faces, Japanese system faces and the label face.
const QList<FaceStandIn>& FaceStandIns();

// Registers the table with Qt's font substitution, so that a face installed under the asked
// name still wins over its stand-in. Call once after the application object exists.
void InstallFontStandIns();

// A font of the asked face at a point size and weight.
QFont MakeFont(const QString& face, qreal pointSize, bool bold);

}  // namespace host
