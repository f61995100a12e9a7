/*
 * Rewrites a reading as katakana and pauses in one pass from left to right. From normalises the
 * text, then gives whole digit runs to NumberReading, which splits a number into groups of four
 * digits and has GroupReading read them. Whether a small kana or long-vowel mark is kept depends
 * on the last character already written, not on the one before it in the input, so a dropped
 * symbol between the two makes no difference.
 */
#include "sound/SpeakableKana.h"

#include <array>

namespace SpeakableKana {

namespace {

// Indexed by the digit's value, so the order must stay 0 to 9.
const std::array<QString, 10> DigitNames = {
    QStringLiteral("ゼロ"), QStringLiteral("イチ"),  QStringLiteral("ニ"),   QStringLiteral("サン"),
    QStringLiteral("ヨン"), QStringLiteral("ゴ"),    QStringLiteral("ロク"), QStringLiteral("ナナ"),
    QStringLiteral("ハチ"), QStringLiteral("キュウ")};

// Indexed by the letter's distance from A, so the order must stay alphabetical.
const std::array<QString, 26> LetterNames = {
    QStringLiteral("エー"),   QStringLiteral("ビー"),       QStringLiteral("シー"),
    QStringLiteral("ディー"), QStringLiteral("イー"),       QStringLiteral("エフ"),
    QStringLiteral("ジー"),   QStringLiteral("エイチ"),     QStringLiteral("アイ"),
    QStringLiteral("ジェー"), QStringLiteral("ケー"),       QStringLiteral("エル"),
    QStringLiteral("エム"),   QStringLiteral("エヌ"),       QStringLiteral("オー"),
    QStringLiteral("ピー"),   QStringLiteral("キュー"),     QStringLiteral("アール"),
    QStringLiteral("エス"),   QStringLiteral("ティー"),     QStringLiteral("ユー"),
    QStringLiteral("ブイ"),   QStringLiteral("ダブリュー"), QStringLiteral("エックス"),
    QStringLiteral("ワイ"),   QStringLiteral("ゼット")};

// 1 .. 9999, with the sound changes of hundreds and thousands.
QString GroupReading(int value) {
    // Entry 0 is empty in both tables, so a zero digit adds nothing. The irregular readings are
    // spelled out here because joining digit and unit would miss them: 300 is サンビャク, 600 ロッピャク,
    // 800 ハッピャク.
    static const std::array<QString, 10> hundreds = {QString(),
                                                     QStringLiteral("ヒャク"),
                                                     QStringLiteral("ニヒャク"),
                                                     QStringLiteral("サンビャク"),
                                                     QStringLiteral("ヨンヒャク"),
                                                     QStringLiteral("ゴヒャク"),
                                                     QStringLiteral("ロッピャク"),
                                                     QStringLiteral("ナナヒャク"),
                                                     QStringLiteral("ハッピャク"),
                                                     QStringLiteral("キュウヒャク")};
    static const std::array<QString, 10> thousands = {QString(),
                                                      QStringLiteral("セン"),
                                                      QStringLiteral("ニセン"),
                                                      QStringLiteral("サンゼン"),
                                                      QStringLiteral("ヨンセン"),
                                                      QStringLiteral("ゴセン"),
                                                      QStringLiteral("ロクセン"),
                                                      QStringLiteral("ナナセン"),
                                                      QStringLiteral("ハッセン"),
                                                      QStringLiteral("キュウセン")};
    // 3650 takes サンゼン and ロッピャク here, then ゴジュウ, and nothing for its last digit. A value above
    // 9999 would index past the thousands table.
    QString reading = thousands[size_t(value / 1000)] + hundreds[size_t(value / 100 % 10)];
    const int tens = value / 10 % 10;
    // Ten is plain ジュウ without イチ, while 20 is ニジュウ.
    if (tens > 0)
        reading += (tens > 1 ? DigitNames[size_t(tens)] : QString()) + QStringLiteral("ジュウ");
    if (value % 10 > 0)
        reading += DigitNames[size_t(value % 10)];
    return reading;
}

// The long-vowel mark ー (U+30FC) lies outside this range, so callers must test for it separately.
bool IsKatakana(QChar c) {
    return c >= u'\u30A1' && c <= u'\u30FA';
}

bool IsSmallKana(QChar c) {
    return QStringView(u"ァィゥェォッャュョヮ").contains(c);
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

QString NumberReading(const QString& digits) {
    // Sixteen digits fill exactly the four groups that have a unit below, and fit in qint64. "007"
    // reads ゼロゼロナナ, while a single "0" goes on to the number path. Callers must pass only ASCII
    // digits, since each one becomes a table index.
    if (digits.size() > 16 || (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))) {
        QString reading;
        for (const QChar digit : digits)
            reading += DigitNames[size_t(digit.unicode() - u'0')];
        return reading;
    }
    const qint64 value = digits.toLongLong();
    if (value == 0)
        return DigitNames[0];
    static const std::array<QString, 4> units = {QString(), QStringLiteral("マン"),
                                                 QStringLiteral("オク"), QStringLiteral("チョウ")};
    QString reading;
    // Goes from the highest group down: 100020000 gives イチオク, then ニマン, and its last group is
    // zero, so it is skipped together with its unit.
    for (int unit = 3; unit >= 0; --unit) {
        qint64 scale = 1;
        for (int i = 0; i < unit; ++i)
            scale *= 10000;
        const int group = int(value / scale % 10000);
        if (group == 0)
            continue;
        // One trillion is イッチョウ; one ten-thousand and one hundred-million keep their イチ.
        if (group == 1 && unit == 3)
            reading += QStringLiteral("イッ");
        else if (group == 1 && unit > 0)
            reading += DigitNames[1];
        else
            reading += GroupReading(group);
        reading += units[size_t(unit)];
    }
    return reading;
}

QString From(const QString& reading) {
    // Full-width letters and digits and half-width katakana become their plain forms.
    const QString text = reading.normalized(QString::NormalizationForm_KC);
    QString kana;
    // A pause or space at the end of the output does not count as kana, so a small kana or mark
    // after it is dropped.
    const auto followsKana = [&] { return !kana.isEmpty() && IsKatakana(kana.back()); };
    // Lets a mark follow another mark, so アーー stays whole.
    const auto followsKanaOrMark = [&] {
        return followsKana() || (!kana.isEmpty() && kana.back() == u'ー');
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (IsDigit(c)) {
            // The whole run is collected first, because a digit's reading depends on its place in
            // the number.
            qsizetype end = i;
            while (end < text.size() && IsDigit(text[end]))
                ++end;
            kana += NumberReading(text.mid(i, end - i));
            // A decimal point and the digits after it, one by one.
            if (end + 1 < text.size() && text[end] == u'.' && IsDigit(text[end + 1])) {
                // "3.14" becomes サンテンイチヨン. A point with no digit after it is left to the main
                // loop, which turns it into a pause.
                kana += QStringLiteral("テン");
                for (++end; end < text.size() && IsDigit(text[end]); ++end)
                    kana += DigitNames[size_t(text[end].unicode() - u'0')];
            }
            // The loop's own increment then lands on the first character after the number.
            i = end - 1;
            continue;
        }
        if (c.isLetter() && c.unicode() < 0x80) {
            kana += LetterNames[size_t(c.toUpper().unicode() - u'A')];
            continue;
        }
        // Hiragana sit 0x60 below their katakana, so か (U+304B) becomes カ (U+30AB). Changing c
        // here lets the tests below handle both scripts.
        if (c >= u'\u3041' && c <= u'\u3096')  // hiragana
            c = QChar(c.unicode() + 0x60);
        // ヵ and ヶ lie past the end of the general range below and would be dropped without these
        // two cases.
        if (c == u'ヵ') {
            kana += u'カ';
        } else if (c == u'ヶ') {
            kana += u'ガ';
        } else if (c == u'ー') {
            if (followsKanaOrMark())
                kana += c;
        } else if (IsSmallKana(c)) {
            // Small kana are also inside the general range, so this test must come first, or a
            // leading ャ would be kept.
            if (followsKana())
                kana += c;
        } else if (c >= u'\u30A1' && c <= u'\u30F4') {
            kana += c;
        } else if (QStringView(u"、，,").contains(c)) {
            kana += u'、';
        } else if (QStringView(u"。．.！!？?").contains(c)) {
            kana += u'。';
        } else if (c.isSpace() || c == u'・') {
            // Anything that matched no case adds nothing to the output.
            kana += u' ';
        }
    }
    return kana;
}

}  // namespace SpeakableKana
