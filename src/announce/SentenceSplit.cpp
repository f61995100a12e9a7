#include "announce/SentenceSplit.h"

#include <QList>
#include <optional>
#include <utility>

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

// A language's mark: its two-letter code in brackets.
constexpr qsizetype MarkLength = 4;

// The language `text` is marked with, and where its mark starts; nothing without a mark.
std::optional<std::pair<SpeechLanguage, qsizetype>> MarkOf(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    if (start + MarkLength > text.size() || text[start] != u'[' ||
        text[start + MarkLength - 1] != u']')
        return std::nullopt;
    const std::optional<SpeechLanguage> language = SpeechLanguageOf(text.mid(start + 1, 2));
    if (!language)
        return std::nullopt;
    return std::pair{*language, start};
}

// Adds the sentence `text` unless it holds nothing but spaces, in the language of its mark,
// else in `carried` (the mark of the sentence a long one was cut from), else in that of its
// script. Returns the language of its mark, or `carried`.
std::optional<SpeechLanguage> Add(std::vector<Sentence>& sentences, QString text,
                                  std::optional<SpeechLanguage> carried) {
    if (const auto mark = MarkOf(text)) {
        text.remove(mark->second, MarkLength);
        carried = mark->first;
    }
    if (!text.trimmed().isEmpty())
        sentences.push_back({text, carried ? *carried : LanguageOf(text)});
    return carried;
}

}  // namespace

std::vector<Sentence> Split(const QString& text) {
    std::vector<Sentence> sentences;
    std::optional<SpeechLanguage> carried;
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
            Add(sentences, text.mid(start, lineEnd ? i - start : i + 1 - start), carried);
            carried.reset();
            start = i + 1;
        } else if (!inReading && i + 1 - start >= PieceLength) {
            const qsizetype end = CutEnd(text, start);
            carried = Add(sentences, text.mid(start, end - start), carried);
            start = end;
        }
    }
    Add(sentences, text.mid(start), carried);
    return sentences;
}

SpeechLanguage LanguageOf(const QString& sentence) {
    bool hangul = false;
    bool kana = false;
    bool other = false;
    bool word = false;
    qsizetype letters = 0;
    for (const char32_t c : sentence.toUcs4()) {
        switch (QChar::script(c)) {
            case QChar::Script_Hangul:
                hangul = true;
                break;
            case QChar::Script_Hiragana:
            case QChar::Script_Katakana:
                kana = true;
                break;
            case QChar::Script_Latin:
                // Full-width letters belong to Japanese text.
                if (c < 0xFF00) {
                    word = word || ++letters >= 2;
                    continue;
                }
                other = true;
                break;
            case QChar::Script_Inherited:
                // A combining accent or macron is part of its letter.
                continue;
            case QChar::Script_Common:
                other = other || QChar::isLetter(c);
                break;
            default:
                other = true;
                break;
        }
        letters = 0;
    }
    if (hangul)
        return SpeechLanguage::Korean;
    if (kana || other || !word)
        return SpeechLanguage::Japanese;
    return SpeechLanguage::English;
}

}  // namespace SentenceSplit
