#pragma once

#include <QString>

// Kana written in Latin letters as Japanese road and station signs write them: modified
// Hepburn without macrons (おお, おう → o; うう → u; ん → n, n' before a vowel or y, m before b,
// m and p; っ doubles the next consonant, っち → tch).
namespace Romaji {

// `kana` (hiragana or katakana) with its word boundaries marked: a space between words and a
// hyphen before a suffix. Each word is capitalised, a suffix is not: "しみん びょういん-まえ"
// is "Shimin Byoin-mae". Anything that is not kana is kept as it is.
QString FromKana(const QString& kana);

}  // namespace Romaji
