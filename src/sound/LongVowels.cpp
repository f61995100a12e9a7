/*
 * Rewrites kana in one pass, remembering the vowel of the last character written to decide whether
 * the next one only lengthens it.
 */
#include "sound/LongVowels.h"

namespace LongVowels {
namespace {

// The vowel a katakana ends in; none for ン, ッ, ー and anything else.
QChar VowelOf(QChar c) {
    // The order of the rows must match the letters of "aiueo" below, which are picked by row
    // number.
    static const QStringView rows[] = {
        u"アカガサザタダナハバパマヤラワァャヮ", u"イキギシジチヂニヒビピミリヰィ",
        u"ウクグスズツヅヌフブプムユルゥュヴ", u"エケゲセゼテデネヘベペメレヱェ",
        u"オコゴソゾトドノホボポモヨロヲォョ"};
    for (int row = 0; row < 5; ++row) {
        if (rows[row].contains(c))
            return QStringLiteral("aiueo")[row];
    }
    return {};
}

QString Lengthened(const QString& kana, bool oAndU) {
    QString marked;
    marked.reserve(kana.size());
    QChar vowel;
    for (QChar c : kana) {
        // Each katakana lies 0x60 above its hiragana: う U+3046 becomes ウ U+30A6.
        if (c >= u'\u3041' && c <= u'\u3096')  // hiragana
            c = QChar(c.unicode() + 0x60);
        const bool longOU = oAndU && ((c == u'ウ' && (vowel == u'o' || vowel == u'u')) ||
                                      (c == u'オ' && vowel == u'o'));
        const bool longE = c == u'イ' && vowel == u'e';
        if (longOU || longE) {
            marked += u'ー';
            // Forgetting the vowel lets a mark lengthen only once: in おおうち the second オ becomes ー,
            // and ウ then finds no vowel before it and stays.
            vowel = {};
            continue;
        }
        marked += c;
        vowel = VowelOf(c);
    }
    return marked;
}

}  // namespace

QString Marked(const QString& kana) {
    return Lengthened(kana, true);
}

QString MarkedE(const QString& pronunciation) {
    return Lengthened(pronunciation, false);
}

}  // namespace LongVowels
