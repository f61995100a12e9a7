/*
 * Cuts a text into pieces for speech and tags each with its voice. Split closes a piece at an end
 * mark or line end, or lets CutEnd choose the place once PieceLength is reached; no cut is decided
 * while the scan is within 《…》. Add drops blank pieces and asks IsLatinOnly for the language.
 */
#include "announce/SentenceSplit.h"

namespace SentenceSplit {
namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool EndsSentence(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c == u'.') {
        const bool decimal =
            i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
        return !decimal;
    }
    return QStringView(u"。．！？!?").contains(c);
}

bool IsCut(QChar c) {
    return QStringView(u"、，, 　").contains(c);
}

// Where a piece of `text` from `start` ends when it is too long: after the last comma or
// space that keeps it within PieceLength, or at PieceLength, not between a surrogate pair.
qsizetype CutEnd(const QString& text, qsizetype start) {
    // Needs at least PieceLength characters from `start`, which Split checks before calling. The
    // end returned lies past `start`, so the scan always advances.
    const qsizetype limit = start + PieceLength;
    for (qsizetype i = limit - 1; i > start; --i) {
        if (IsCut(text[i]))
            return i + 1;
    }
    return text[limit - 1].isHighSurrogate() ? limit - 1 : limit;
}

void Add(std::vector<Sentence>& sentences, const QString& text) {
    if (text.trimmed().isEmpty())
        return;
    sentences.push_back(
        {text, IsLatinOnly(text) ? SpeechLanguage::English : SpeechLanguage::Japanese});
}

}  // namespace

std::vector<Sentence> Split(const QString& text) {
    std::vector<Sentence> sentences;
    qsizetype start = 0;
    bool inReading = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'《')
            inReading = true;
        else if (c == u'》')
            inReading = false;
        const bool lineEnd = c == u'\n' || c == u'\r';
        if (!inReading && (lineEnd || EndsSentence(text, i))) {
            // An end mark stays with its sentence, a line end does not. After はい。 a line break
            // yields an empty piece, which Add drops.
            Add(sentences, text.mid(start, lineEnd ? i - start : i + 1 - start));
            start = i + 1;
        } else if (!inReading && i + 1 - start >= PieceLength) {
            const qsizetype end = CutEnd(text, start);
            Add(sentences, text.mid(start, end - start));
            start = end;
        }
    }
    Add(sentences, text.mid(start));
    return sentences;
}

bool IsLatinOnly(const QString& sentence) {
    qsizetype letters = 0;
    bool word = false;
    for (const QChar c : sentence) {
        if (c.unicode() >= 0x80)
            return false;
        if (c.isLetter()) {
            // The letters must be adjacent: OK counts as a word, A1 and A B do not.
            word = word || ++letters >= 2;
        } else {
            letters = 0;
        }
    }
    return word;
}

}  // namespace SentenceSplit
