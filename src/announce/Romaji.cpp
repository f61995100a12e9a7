/*
 * Writes kana as romaji of the kind seen on signs: long vowels are not marked, and n becomes m
 * before b, m and p. FromKana cuts the text at spaces and hyphens, WordLetters turns each word
 * into lower-case letters by a table of syllables, and a word is capitalised unless it follows a
 * hyphen. Katakana is folded to hiragana first, so that one table serves both.
 */
#include "announce/Romaji.h"

#include <QHash>

namespace Romaji {
namespace {

QChar Hiragana(QChar c) {
    // The two blocks lie 0x60 apart in the same order: ア U+30A2 becomes あ U+3042. Anything outside
    // the range, such as ー, is returned unchanged.
    return c >= u'\u30A1' && c <= u'\u30F6' ? QChar(c.unicode() - 0x60) : c;
}

// Kana of one or two characters (a kana and a small kana after it) and their letters.
const QHash<QString, QString>& Syllables() {
    // The small っ, ん and ー are absent because their letters depend on what stands around them;
    // WordLetters handles them. The small ゖ is ga, as ヶ is read in place names.
    static const QHash<QString, QString> table = [] {
        const char16_t* const pairs[][2] = {
            {u"あ", u"a"},     {u"い", u"i"},     {u"う", u"u"},     {u"え", u"e"},
            {u"お", u"o"},     {u"か", u"ka"},    {u"き", u"ki"},    {u"く", u"ku"},
            {u"け", u"ke"},    {u"こ", u"ko"},    {u"さ", u"sa"},    {u"し", u"shi"},
            {u"す", u"su"},    {u"せ", u"se"},    {u"そ", u"so"},    {u"た", u"ta"},
            {u"ち", u"chi"},   {u"つ", u"tsu"},   {u"て", u"te"},    {u"と", u"to"},
            {u"な", u"na"},    {u"に", u"ni"},    {u"ぬ", u"nu"},    {u"ね", u"ne"},
            {u"の", u"no"},    {u"は", u"ha"},    {u"ひ", u"hi"},    {u"ふ", u"fu"},
            {u"へ", u"he"},    {u"ほ", u"ho"},    {u"ま", u"ma"},    {u"み", u"mi"},
            {u"む", u"mu"},    {u"め", u"me"},    {u"も", u"mo"},    {u"や", u"ya"},
            {u"ゆ", u"yu"},    {u"よ", u"yo"},    {u"ら", u"ra"},    {u"り", u"ri"},
            {u"る", u"ru"},    {u"れ", u"re"},    {u"ろ", u"ro"},    {u"わ", u"wa"},
            {u"ゐ", u"i"},     {u"ゑ", u"e"},     {u"を", u"o"},     {u"が", u"ga"},
            {u"ぎ", u"gi"},    {u"ぐ", u"gu"},    {u"げ", u"ge"},    {u"ご", u"go"},
            {u"ざ", u"za"},    {u"じ", u"ji"},    {u"ず", u"zu"},    {u"ぜ", u"ze"},
            {u"ぞ", u"zo"},    {u"だ", u"da"},    {u"ぢ", u"ji"},    {u"づ", u"zu"},
            {u"で", u"de"},    {u"ど", u"do"},    {u"ば", u"ba"},    {u"び", u"bi"},
            {u"ぶ", u"bu"},    {u"べ", u"be"},    {u"ぼ", u"bo"},    {u"ぱ", u"pa"},
            {u"ぴ", u"pi"},    {u"ぷ", u"pu"},    {u"ぺ", u"pe"},    {u"ぽ", u"po"},
            {u"ゔ", u"vu"},    {u"ぁ", u"a"},     {u"ぃ", u"i"},     {u"ぅ", u"u"},
            {u"ぇ", u"e"},     {u"ぉ", u"o"},     {u"ゃ", u"ya"},    {u"ゅ", u"yu"},
            {u"ょ", u"yo"},    {u"ゎ", u"wa"},    {u"ゖ", u"ga"},    {u"ゕ", u"ka"},
            {u"きゃ", u"kya"}, {u"きゅ", u"kyu"}, {u"きょ", u"kyo"}, {u"しゃ", u"sha"},
            {u"しゅ", u"shu"}, {u"しょ", u"sho"}, {u"しぇ", u"she"}, {u"ちゃ", u"cha"},
            {u"ちゅ", u"chu"}, {u"ちょ", u"cho"}, {u"ちぇ", u"che"}, {u"にゃ", u"nya"},
            {u"にゅ", u"nyu"}, {u"にょ", u"nyo"}, {u"ひゃ", u"hya"}, {u"ひゅ", u"hyu"},
            {u"ひょ", u"hyo"}, {u"みゃ", u"mya"}, {u"みゅ", u"myu"}, {u"みょ", u"myo"},
            {u"りゃ", u"rya"}, {u"りゅ", u"ryu"}, {u"りょ", u"ryo"}, {u"ぎゃ", u"gya"},
            {u"ぎゅ", u"gyu"}, {u"ぎょ", u"gyo"}, {u"じゃ", u"ja"},  {u"じゅ", u"ju"},
            {u"じょ", u"jo"},  {u"じぇ", u"je"},  {u"ぢゃ", u"ja"},  {u"ぢゅ", u"ju"},
            {u"ぢょ", u"jo"},  {u"びゃ", u"bya"}, {u"びゅ", u"byu"}, {u"びょ", u"byo"},
            {u"ぴゃ", u"pya"}, {u"ぴゅ", u"pyu"}, {u"ぴょ", u"pyo"}, {u"てぃ", u"ti"},
            {u"でぃ", u"di"},  {u"とぅ", u"tu"},  {u"ふぁ", u"fa"},  {u"ふぃ", u"fi"},
            {u"ふぇ", u"fe"},  {u"ふぉ", u"fo"},  {u"うぃ", u"wi"},  {u"うぇ", u"we"},
            {u"うぉ", u"wo"},  {u"ゔぁ", u"va"},  {u"ゔぃ", u"vi"},  {u"ゔぇ", u"ve"},
            {u"ゔぉ", u"vo"},  {u"つぁ", u"tsa"}};
        QHash<QString, QString> syllables;
        for (const auto& pair : pairs)
            syllables.insert(QString::fromUtf16(pair[0]), QString::fromUtf16(pair[1]));
        return syllables;
    }();
    return table;
}

// One word or suffix, all lower case.
QString WordLetters(const QString& kana) {
    QString letters;
    // Set by a っ until the next syllable is written, whose consonant it doubles; a っ at the end of
    // a word writes nothing.
    bool doubleNext = false;
    for (qsizetype i = 0; i < kana.size(); ++i) {
        const QChar c = Hiragana(kana[i]);
        if (c == u'っ') {
            doubleNext = true;
            continue;
        }
        // The long-vowel mark leaves no letter: ラーメン is ramen.
        if (c == u'ー')
            continue;
        if (c == u'ん') {
            // The next kana decides the spelling: しんばし is shimbashi, and しんいち is shin'ichi, where
            // the apostrophe keeps n and i apart. At the end of a word the null character finds no
            // syllable, which leaves a plain n.
            const QChar next = i + 1 < kana.size() ? Hiragana(kana[i + 1]) : QChar();
            const QString after = Syllables().value(QString(next));
            const bool apostrophe =
                !after.isEmpty() && QStringView(u"aiueoy").contains(after.front());
            const bool lips = !after.isEmpty() && QStringView(u"bmp").contains(after.front());
            letters += apostrophe ? QStringLiteral("n'")
                       : lips     ? QStringLiteral("m")
                                  : QStringLiteral("n");
            continue;
        }
        QString syllable;
        // Two kana are tried before one, otherwise きょ would come out as kiyo and not kyo. A match
        // takes both, hence the extra step of i.
        if (i + 1 < kana.size()) {
            syllable = Syllables().value(QString(c) + Hiragana(kana[i + 1]));
            if (!syllable.isEmpty())
                ++i;
        }
        if (syllable.isEmpty())
            syllable = Syllables().value(QString(c));
        // A character the table does not know is copied as it was given, before folding, and
        // cancels a pending doubling.
        if (syllable.isEmpty()) {
            letters += kana[i];
            doubleNext = false;
            continue;
        }
        // A long o or u is written once: おお, おう and うう.
        const QChar last = letters.isEmpty() ? QChar() : letters.back();
        // Compares with the last letter already written, so とうきょう gives tokyo and くうこう gives kuko.
        // Since `letters` starts empty for each word, vowels on either side of a space or hyphen
        // are not merged.
        if ((last == u'o' && (c == u'お' || c == u'う')) || (last == u'u' && c == u'う'))
            continue;
        // Only consonants are doubled: にっぽん is nippon. Before ch the added letter is t, so まっちゃ is
        // matcha.
        if (doubleNext && syllable.front() != u'a' && syllable.front() != u'i' &&
            syllable.front() != u'u' && syllable.front() != u'e' && syllable.front() != u'o')
            letters += syllable.startsWith(QStringLiteral("ch")) ? QChar(u't') : syllable.front();
        doubleNext = false;
        letters += syllable;
    }
    return letters;
}

QString Capitalised(const QString& word) {
    // The check for an empty word is needed because front() requires a character, and FromKana
    // passes empty words when two separators meet.
    return word.isEmpty() ? word : word.front().toUpper() + word.mid(1);
}

}  // namespace

QString FromKana(const QString& kana) {
    QString result;
    QString word;
    bool suffix = false;
    // `suffix` describes the separator before the word, so the word must be ended before the flag
    // is set for the next one. しみん びょういん-まえ gives Shimin Byoin-mae.
    const auto endWord = [&] {
        const QString letters = WordLetters(word);
        result += suffix ? letters : Capitalised(letters);
        word.clear();
    };
    for (const QChar c : kana) {
        if (c == u' ' || c == u'-') {
            endWord();
            result += c;
            suffix = c == u'-';
            continue;
        }
        word += c;
    }
    // The last word has no separator after it to end it.
    endWord();
    return result;
}

}  // namespace Romaji
