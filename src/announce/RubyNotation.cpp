/*
 * Separates written readings from the text they belong to, in one pass. Characters gather in
 * `pending` until a reading closes: what precedes the base becomes plain text, and the base a
 * piece with its kana. A mark that proves to start nothing goes back into the plain text. Plain
 * joins the shown text of the same pieces.
 */
#include "announce/RubyNotation.h"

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

void AppendPlain(std::vector<Piece>& pieces, const QString& text) {
    if (text.isEmpty())
        return;
    if (!pieces.empty() && pieces.back().kana.isEmpty())
        pieces.back().text += text;
    else
        pieces.push_back({text, {}});
}

}  // namespace

std::vector<Piece> Split(const QString& text) {
    std::vector<Piece> pieces;
    // Text not yet placed in a piece, and where in it the last ｜ put a base's start.
    QString pending;
    qsizetype barAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == BaseStart) {
            // An earlier ｜ that met no reading is plain text. It goes back before the new position
            // is taken, so that position counts it.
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
            // Without ｜ the base is the run of kanji just before 《: in は東京《とうきょう》 the start moves
            // from 3 back to 1, leaving 東京.
            baseStart = pending.size();
            while (baseStart > 0 && IsKanji(pending[baseStart - 1]))
                --baseStart;
        }
        const QString kana = text.mid(i + 1, close - i - 1);
        if (baseStart == pending.size() || kana.isEmpty()) {
            if (barAt >= 0)
                pending.insert(barAt, BaseStart);
            barAt = -1;
            // Only the 《 is kept here; the characters after it are scanned as usual.
            pending += c;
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
    return pieces;
}

QString Plain(const QString& text) {
    QString plain;
    for (const Piece& piece : Split(text))
        plain += piece.text;
    return plain;
}

}  // namespace RubyNotation
