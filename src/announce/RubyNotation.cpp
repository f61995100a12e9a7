#include "announce/RubyNotation.h"

#include "announce/ReadingDictionary.h"

namespace RubyNotation {
namespace {

constexpr QChar BaseStart = u'｜';
constexpr QChar ReadingOpen = u'《';
constexpr QChar ReadingClose = u'》';

// What a base without ｜ is made of: kanji and the marks written among them.
bool IsKanji(QChar c) {
    return (c >= u'\u4E00' && c <= u'\u9FFF') || (c >= u'\u3400' && c <= u'\u4DBF') ||
           (c >= u'\uF900' && c <= u'\uFAFF') || c == u'々' || c == u'〆' || c == u'ヶ';
}

// Whether the character ending at `end` of `text` is a kanji, and how many code units it
// takes: two for one beyond the Basic Multilingual Plane (𠮷, in planes 2 and 3).
qsizetype KanjiBefore(const QString& text, qsizetype end) {
    if (end <= 0)
        return 0;
    if (IsKanji(text[end - 1]))
        return 1;
    if (end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].unicode() >= 0xD840 &&
        text[end - 2].unicode() <= 0xD8BF)
        return 2;
    return 0;
}

struct Cut {
    std::vector<Piece> pieces;
    QStringList refused;
};

void AppendPlain(std::vector<Piece>& pieces, const QString& text) {
    if (text.isEmpty())
        return;
    if (!pieces.empty() && pieces.back().kana.isEmpty())
        pieces.back().text += text;
    else
        pieces.push_back({text, {}});
}

Cut SplitText(const QString& text) {
    Cut split;
    std::vector<Piece>& pieces = split.pieces;
    // Text not yet placed in a piece, and where in it the last ｜ put a base's start.
    QString pending;
    qsizetype barAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == BaseStart) {
            if (barAt >= 0)
                pending.insert(barAt, BaseStart);
            barAt = pending.size();
            continue;
        }
        const qsizetype close = c == ReadingOpen ? text.indexOf(ReadingClose, i + 1) : -1;
        if (close < 0) {
            pending += c;
            continue;
        }
        qsizetype baseStart = barAt;
        if (baseStart < 0) {
            baseStart = pending.size();
            while (const qsizetype kanji = KanjiBefore(pending, baseStart))
                baseStart -= kanji;
        }
        const QString kana = text.mid(i + 1, close - i - 1);
        if (baseStart == pending.size() || kana.isEmpty()) {
            if (barAt >= 0)
                pending.insert(barAt, BaseStart);
            barAt = -1;
            pending += c;
            continue;
        }
        // A reading that is not kana is refused as readings.csv refuses one: the base is read
        // as if none were written.
        if (!ReadingDictionary::IsKana(kana)) {
            split.refused << pending.mid(baseStart) + ReadingOpen + kana + ReadingClose;
            barAt = -1;
            i = close;
            continue;
        }
        AppendPlain(pieces, pending.left(baseStart));
        pieces.push_back({pending.mid(baseStart), kana});
        pending.clear();
        barAt = -1;
        i = close;
    }
    if (barAt >= 0)
        pending.insert(barAt, BaseStart);
    AppendPlain(pieces, pending);
    return split;
}

}  // namespace

std::vector<Piece> Split(const QString& text) {
    return SplitText(text).pieces;
}

QStringList Refused(const QString& text) {
    return SplitText(text).refused;
}

QString Plain(const QString& text) {
    QString plain;
    for (const Piece& piece : Split(text))
        plain += piece.text;
    return plain;
}

}  // namespace RubyNotation
