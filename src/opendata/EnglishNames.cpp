/*
 * Rewrites names so that an English voice or a Shift_JIS file can hold them. PlainLatin and
 * ShiftJisLetters both decompose characters and drop the combining marks, but the first refuses a
 * text that is not Latin while the second changes only what cannot be encoded. PoleEnglishName
 * spells the rest of a pole's name as kana and Latin words, has Romaji turn them into letters and
 * puts them after the station's name.
 */
#include "opendata/EnglishNames.h"

#include <QList>

#include "announce/Romaji.h"
#include "host/ShiftJis.h"

namespace opendata {

namespace {

bool japanesePunctuation(char32_t c) {
    // CJK symbols, the kana blocks' marks and the half- and full-width forms.
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool kana(QChar c) {
    // The long-vowel mark lies outside both letter ranges; without it a word such as センター would be
    // refused.
    return (c >= u'\u3041' && c <= u'\u3096') || (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー';
}

bool numberOrLatin(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The words poles are named with after their station's name, and their kana.
struct PoleWord {
    const char16_t* written;
    const char16_t* kana;
};
// No word here begins another, so at most one matches at a place. The search keeps the last match,
// so order would matter for words that do.
constexpr PoleWord PoleWords[] = {
    {u"のりば", u"のりば"},
    {u"乗り場", u"のりば"},
    {u"乗場", u"のりば"},
};

}  // namespace

std::optional<QString> PlainLatin(const QString& text) {
    QString plain;
    // The decomposition splits ō into o and a combining macron, which is then dropped, and turns a
    // full-width Ａ into A.
    for (const char32_t c : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        if ((QChar::isLetter(c) && QChar::script(c) != QChar::Script_Latin) ||
            japanesePunctuation(c))
            return std::nullopt;
        plain += QString::fromUcs4(&c, 1);
    }
    plain = plain.simplified();
    if (plain.isEmpty())
        return std::nullopt;
    return plain;
}

QString ShiftJisLetters(const QString& text) {
    const auto held = [](const QString& part) {
        return !ShiftJis::encode(part).contains(ShiftJis::EncodeSubstitute);
    };
    if (held(text))
        return text;
    QString letters;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QString plain;
        for (const char32_t part : one.normalized(QString::NormalizationForm_KD).toUcs4()) {
            if (QChar::category(part) != QChar::Mark_NonSpacing)
                plain += QString::fromUcs4(&part, 1);
        }
        // A letter changes only if it cannot be encoded itself and its plain form is not empty and
        // can be: an emoji, which has no plainer form, stays.
        letters += held(one) || plain.isEmpty() || !held(plain) ? one : plain;
    }
    return letters;
}

std::optional<QString> PoleEnglishName(const QString& station, const QString& rest) {
    const std::optional<QString> stationName = PlainLatin(station);
    if (!stationName)
        return std::nullopt;
    // Composed here, not split, so that が stays one character the kana test knows; full-width ５７
    // becomes 57.
    const QString text = rest.normalized(QString::NormalizationForm_KC);
    // The rest in kana and Latin, words apart and 番 as a suffix to its number, for romaji.
    QString words;
    const auto startWord = [&] {
        if (!words.isEmpty() && !words.endsWith(u' '))
            words += u' ';
    };
    // With 57番のりば, words grows from "57" to "57-ばん" and then to "57-ばん のりば".
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isSpace() || c == u'・' || c == u'-') {
            startWord();
            ++i;
            continue;
        }
        if (c == u'番') {
            if (words.isEmpty() || words.endsWith(u' '))
                words += u"ばん";
            else
                words += u"-ばん";
            ++i;
            continue;
        }
        // Pole words are tried before the runs below, which would refuse the kanji in 乗り場.
        const PoleWord* word = nullptr;
        for (const PoleWord& candidate : PoleWords) {
            if (QStringView(text).mid(i).startsWith(QStringView(candidate.written)))
                word = &candidate;
        }
        if (word) {
            startWord();
            words += QStringView(word->kana);
            i += QStringView(word->written).size();
            continue;
        }
        // A run holds one kind of character, so Aバス becomes two words. Other characters, such as
        // another kanji or a bracket, mean no English name at all rather than half of one.
        const auto alike = numberOrLatin(c) ? numberOrLatin : kana(c) ? kana : nullptr;
        if (!alike)
            return std::nullopt;
        startWord();
        while (i < text.size() && alike(text[i]))
            words += text[i++];
    }
    const QString romaji = Romaji::FromKana(words.trimmed());
    if (romaji.isEmpty())
        return stationName;
    // Through PlainLatin once more, so the romaji keeps the same rules as the station's name.
    return PlainLatin(*stationName + u' ' + romaji);
}

}  // namespace opendata
