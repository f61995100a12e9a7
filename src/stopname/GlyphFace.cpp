/*
 * Chooses between the Gothic and Mincho faces from a character's Shift_JIS code and the font mode.
 * The code is first reduced to a signed 16-bit number, and the mode then compares it with range
 * limits stored in the same signed form.
 */
#include "stopname/GlyphFace.h"

#include "host/ShiftJis.h"

namespace stopname {
namespace {

// Codes below the first level-1 kanji: symbols, full-width digits and letters, kana, Greek,
// Cyrillic, line drawing. A single-byte code is positive and so never below it.
constexpr qint16 FirstKanji = static_cast<qint16>(0x889F);
constexpr qint16 FirstFullWidthDigit = static_cast<qint16>(0x824F);
constexpr qint16 LastFullWidthLetter = static_cast<qint16>(0x829A);

}  // namespace

qint16 shiftJisCodeOf(const QString& piece) {
    if (piece.isEmpty())
        return 0;
    // A surrogate pair is kept whole, because half of one cannot be encoded.
    const qsizetype firstLength = piece.at(0).isHighSurrogate() && piece.size() > 1 ? 2 : 1;
    const QByteArray bytes = ShiftJis::encode(piece.left(firstLength));
    if (bytes.isEmpty())
        return 0;
    const auto lead = static_cast<quint8>(bytes.at(0));
    if (bytes.size() < 2)
        return lead;
    const auto trail = static_cast<quint8>(bytes.at(1));
    // Bytes 0x82 and 0xA0 become 0x82A0, which reads as -32096. Double-byte codes all have the top
    // bit set, so their order survives the change of sign.
    return static_cast<qint16>(static_cast<quint16>(lead << 8 | trail));
}

QString faceFor(qint16 fontMode, qint16 shiftJisCode) {
    const bool belowKanji = shiftJisCode < FirstKanji;
    switch (fontMode) {
        case 0:
            return GothicFace;
        case 1:
            return MinchoFace;
        case 2:
            return belowKanji ? MinchoFace : GothicFace;
        case 3:
            return belowKanji ? GothicFace : MinchoFace;
        case 4:
            return shiftJisCode >= FirstFullWidthDigit && shiftJisCode <= LastFullWidthLetter
                       ? GothicFace
                       : MinchoFace;
        default:
            return GothicFace;
    }
}

}  // namespace stopname
