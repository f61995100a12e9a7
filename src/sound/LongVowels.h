#pragma once

#include <QString>

// eSpeak NG's Japanese voice says kana as they are spelled: オウ as "o-u" and エイ as "e-i",
// where the spelling of a word writes a long vowel (こうしゃ is said コーシャ). Readings in
// ordinary spelling are written here as the dictionary writes its pronunciations, with the
// long-vowel mark the voice lengthens the vowel by.
namespace LongVowels {

// `kana` (hiragana or katakana) in katakana, each ウ after an o or u sound, オ after an o
// sound and イ after an e sound written ー. A vowel after a ー stays (おおうち is オーウチ);
// anything that is not kana is kept as it is.
QString Marked(const QString& kana);

// A pronunciation of the dictionary's (where it writes long o and u with ー, and ウ where it is
// said so, as in 追う) with each イ after an e sound written ー, which it keeps as spelled.
QString MarkedE(const QString& pronunciation);

}  // namespace LongVowels
