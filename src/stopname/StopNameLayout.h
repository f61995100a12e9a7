#pragma once

#include <QList>
#include <QString>

// Where the cells of a stop name go on the text surface.
namespace stopname {

// Rows of the 192-row content area that the cells of a still text are spread over.
inline constexpr int VisibleRows = 192;
// Rows per cell once a text is too long to stand still: it is packed and scrolls.
inline constexpr int ScrollingPitch = 32;
// A text of this many cells or more scrolls.
inline constexpr int FirstScrollingCellCount = 7;
// Every cell's left dot column on the text surface.
inline constexpr int CellLeft = 2;

struct StopNameLayout {
    int first = 0;  // top row of the first cell
    int pitch = 0;  // rows between the tops of successive cells
    int surfaceHeight = VisibleRows;

    // Top row of the 1-based piece k.
    int rowOf(int k) const { return first + pitch * (k - 1); }
};

// The layout of a text of `cells` full cells (byte length / 2); only `mode` 2 changes the
// spacing, and only for two cells.
StopNameLayout layoutFor(int cells, qint16 mode);

struct PlacedPiece {
    int y = 0;
    QString piece;  // at most two Shift_JIS bytes, converted back to text
};

struct StopNamePlan {
    int cells = 0;
    int surfaceHeight = VisibleRows;
    QList<PlacedPiece> pieces;

    bool scrolls() const { return cells >= FirstScrollingCellCount; }
};

// Cuts `text` into two-byte pieces of its Shift_JIS form and gives each its row. An odd
// byte count leaves a last single-byte piece; a half-width character shifts the pairing of
// every character after it.
StopNamePlan planStopName(const QString& text, qint16 mode);

}  // namespace stopname
