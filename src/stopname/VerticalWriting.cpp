#include "stopname/VerticalWriting.h"

#include <array>

namespace stopname {
namespace {

// Brackets, arrows, the wave dash, the equals sign and the full-width minus turn into their
// vertical forms when mirrored about the diagonal.
constexpr std::array<char16_t, 27> TransposedCharacters = {
    u'\uFF08', u'\uFF09', u'\u300E', u'\u300F', u'\u3014', u'\u3015', u'\u300C',
    u'\u300D', u'\uFF3B', u'\uFF3D', u'\uFF1C', u'\uFF1E', u'\uFF5B', u'\uFF5D',
    u'\u3008', u'\u3009', u'\u300A', u'\u300B', u'\u3010', u'\u3011', u'\uFF5E',
    u'\uFF1D', u'\u2192', u'\u2190', u'\u21D2', u'\u21D4', u'\uFF0D',
};

bool isOne(const QString& piece, char16_t character) {
    return piece.size() == 1 && piece.at(0) == QChar(character);
}

}  // namespace

VerticalForm verticalFormOf(const QString& piece, qint16 fontMode) {
    // The long vowel mark is horizontal in the fonts; a vertical stroke takes its place.
    if (isOne(piece, u'\u30FC'))
        return {QStringLiteral("\u4E28"), {0, 0}, false};
    if (isOne(piece, u'\u7533') || isOne(piece, u'\u5C71')) {
        return {piece, fontMode == 0 ? QPoint(1, 0) : QPoint(0, 0), false};
    }
    for (char16_t character : TransposedCharacters) {
        if (isOne(piece, character))
            return {piece, {0, 0}, true};
    }
    // The full stop and comma sit in the upper-right corner in vertical writing; what is
    // pushed past the top edge is cut off.
    if (isOne(piece, u'\u3002') || isOne(piece, u'\u3001'))
        return {piece, {10, -10}, false};
    return {piece, {0, 0}, false};
}

}  // namespace stopname
