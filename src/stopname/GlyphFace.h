#pragma once

#include <QString>

// Which face a stop-name cell is drawn in.
namespace stopname {

inline const QString GothicFace = QStringLiteral("ＭＳ ゴシック");
inline const QString MinchoFace = QStringLiteral("ＭＳ 明朝");

// The Shift_JIS code of the first character of `piece` as a signed 16-bit number: double-
// byte codes are negative (0x889F reads as -30561), single-byte codes 0 to 255. 0 for the
// empty text.
qint16 shiftJisCodeOf(const QString& piece);

// The face for a cell by the `FontMode` rule; any mode outside 0..4 draws in Gothic.
QString faceFor(qint16 fontMode, qint16 shiftJisCode);

}  // namespace stopname
