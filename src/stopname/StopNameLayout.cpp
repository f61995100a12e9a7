/*
 * Turns a stop name into rows on the text surface. planStopName encodes the text as Shift_JIS,
 * counts its full two-byte cells, asks layoutFor for the spacing, then cuts the bytes into pieces
 * placed by that spacing. Nothing is drawn here.
 */
#include "stopname/StopNameLayout.h"

#include "host/ByteText.h"
#include "host/ShiftJis.h"

namespace stopname {

StopNameLayout layoutFor(int cells, qint16 mode) {
    // Up to six 31-row cells are spread symmetrically about row 95 of the content area.
    switch (cells) {
        case 0:
            return {0, 0, VisibleRows};
        case 1:
            return {80, 0, VisibleRows};
        case 2:
            return mode == 2 ? StopNameLayout{48, 64, VisibleRows}
                             : StopNameLayout{32, 96, VisibleRows};
        case 3:
            return {16, 64, VisibleRows};
        case 4:
            return {8, 48, VisibleRows};
        case 5:
            return {4, 38, VisibleRows};
        case 6:
            return {0, 32, VisibleRows};
        default:
            // Seven cells make a 224-row surface, taller than the 192 visible rows.
            return {0, ScrollingPitch, ScrollingPitch * cells};
    }
}

StopNamePlan planStopName(const QString& text, qint16 mode) {
    const QByteArray ansi = ShiftJis::encode(text);
    const qint32 byteCount = host::ByteLength(ansi);
    StopNamePlan plan;
    plan.cells = byteCount / 2;
    const StopNameLayout layout = layoutFor(plan.cells, mode);
    plan.surfaceHeight = layout.surfaceHeight;
    // Rounds up where the cell count rounds down: 15 bytes are 7 cells but 8 pieces, the last a
    // single byte.
    const int pieceCount = (byteCount + 1) / 2;
    plan.pieces.reserve(pieceCount);
    for (int k = 1; k <= pieceCount; ++k) {
        const QByteArray bytes = host::ByteSlice(ansi, 2 * k - 1, 2);
        plan.pieces.append({layout.rowOf(k), ShiftJis::decode(bytes)});
    }
    return plan;
}

}  // namespace stopname
