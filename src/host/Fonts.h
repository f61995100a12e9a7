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

// The face a font asks for: the asked one where it is installed, else its stand-in, else the
// asked one (Qt's own fallback then picks). Asking for an installed face at once spares Qt
// the fontconfig sort it runs for every face it cannot find.
QString InstalledFace(const QString& asked);

// A font of the asked face at a point size and weight.
QFont MakeFont(const QString& face, qreal pointSize, bool bold);

// The font drawn from its own face alone where that face has every character of `text`:
// Qt then never builds the merged font nor asks fontconfig for its fallback faces. Else the
// font as given, whose fallback faces draw what its face lacks. Both draw the same pixels.
QFont SingleFaceFont(const QFont& font, const QString& text);

}  // namespace host
