// The stop-name layout, on any name in any mode.
#include <QtEndian>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "host/ShiftJis.h"
#include "stopname/StopNameLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first two bytes are the mode, the rest the Shift_JIS name.
    if (size < 2)
        return 0;
    const QByteArray bytes = FuzzBytes(data, size);
    const qint16 mode = qFromLittleEndian<qint16>(bytes.constData());
    const QString name = ShiftJis::decode(bytes.mid(2));

    const stopname::StopNamePlan plan = stopname::planStopName(name, mode);
    const qsizetype byteCount = ShiftJis::encode(name).size();
    FUZZ_CHECK(plan.cells == byteCount / 2);
    FUZZ_CHECK(plan.pieces.size() == (byteCount + 1) / 2);
    FUZZ_CHECK(plan.surfaceHeight >= stopname::ScrollingPitch * plan.cells);
    int previous = -1;
    for (const stopname::PlacedPiece& placed : plan.pieces) {
        // Each piece holds two bytes at most and lies no higher than the one before it. The
        // last single byte of an odd count may fall below the surface, where drawing clips it.
        FUZZ_CHECK(!placed.piece.isEmpty() && placed.piece.size() <= 2);
        FUZZ_CHECK(placed.y >= 0);
        FUZZ_CHECK(placed.y >= previous);
        previous = placed.y;
    }
    return 0;
}
