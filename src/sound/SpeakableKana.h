#pragma once

#include <QString>

// eSpeak NG's Japanese voice reads kana alone: any other letter switches it to its English
// voice in mid-sentence ("Chinese letter" for a kanji, "Japanese letter" for ヶ or a lone
// long-vowel mark). This turns the dictionary's reading into text the voice reads whole.
namespace SpeakableKana {

// Katakana, the long-vowel mark and pauses only: hiragana become katakana, ヶ and ヵ the ガ and
// カ they stand for in names, Latin letters their Japanese names, digits numbers read in
// Japanese; whatever is still unreadable (a kanji the dictionary did not know, a symbol) is
// left out, and so is a small kana or long-vowel mark with no kana before it.
QString From(const QString& reading);

// A run of digits read as a Japanese number ("10000" as イチマン); a run with a leading zero or
// of more than 16 digits is read digit by digit, as codes are.
QString NumberReading(const QString& digits);

}  // namespace SpeakableKana
