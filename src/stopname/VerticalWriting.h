#pragma once

#include <QPoint>
#include <QString>

// How a character written for horizontal text is adapted to the vertical stop-name column.
namespace stopname {

struct VerticalForm {
    QString drawn;            // the text actually printed
    QPoint printAt;           // top-left of the glyph cell on the 16 x 16 scratch
    bool transposed = false;  // mirror about the main diagonal when sampling
};

// Classifies `piece` by whole-text comparison, so a two-character piece never matches a
// one-character entry. `fontMode` 0 nudges two kanji one dot right.
VerticalForm verticalFormOf(const QString& piece, qint16 fontMode);

}  // namespace stopname
