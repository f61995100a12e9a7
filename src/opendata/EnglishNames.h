#pragma once

#include <QString>
#include <optional>

namespace opendata {

// `text` as an English sentence can hold it: letters lose their accents and macrons (Honchō
// 1-chōme is Honcho 1-chome) and full-width letters and digits are plain ones. Nothing where
// it is empty or holds a letter of another script than Latin, or Japanese punctuation: such a
// name would be spelled letter by letter, or not at all, by the English voice.
std::optional<QString> PlainLatin(const QString& text);

// `text` with each letter that Shift_JIS cannot hold written without its accents and macrons,
// where that leaves letters it can (ō is o, é is e): the files never show "Honch?" for
// Honchō. Other characters are kept as they are.
QString ShiftJisLetters(const QString& text);

// The English name of a pole of the station called `station` in English, whose own name goes
// on after its station's with `rest` ("57番のりば"): the station's name and the rest in romaji
// ("Kawasaki West 57-ban Noriba"). Nothing where the rest holds more than numbers, Latin
// letters, kana and the words poles are named with (番, のりば, 乗り場, 乗場).
std::optional<QString> PoleEnglishName(const QString& station, const QString& rest);

}  // namespace opendata
