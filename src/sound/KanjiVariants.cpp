/*
 * Replaces variant kanji one code point at a time from a fixed table, so 髙橋 becomes 高橋, and leaves
 * every other character as it is.
 */
#include "sound/KanjiVariants.h"

#include <QHash>

namespace KanjiVariants {
namespace {

// Variant forms common in place and family names, and their standard kanji.
const QHash<char32_t, char32_t>& Variants() {
    static const QHash<char32_t, char32_t> table = {
        {U'髙', U'高'}, {U'𠮷', U'吉'}, {U'﨑', U'崎'}, {U'嵜', U'崎'}, {U'㟢', U'崎'},
        {U'德', U'徳'}, {U'邉', U'辺'}, {U'邊', U'辺'}, {U'濵', U'浜'}, {U'濱', U'浜'},
        {U'槗', U'橋'}, {U'桒', U'桑'}, {U'冨', U'富'}, {U'瀨', U'瀬'}, {U'𡈽', U'土'},
        {U'舩', U'船'}, {U'栁', U'柳'}, {U'曻', U'昇'},
    };
    return table;
}

}  // namespace

QString Standard(const QString& text) {
    QString standard;
    standard.reserve(text.size());
    // Goes by code points because 𠮷 takes two QChars; its standard 吉 takes one, so positions in
    // the result can differ from those in the text.
    for (const char32_t c : text.toUcs4()) {
        const char32_t plain = Variants().value(c, c);
        standard += QString::fromUcs4(&plain, 1);
    }
    return standard;
}

}  // namespace KanjiVariants
