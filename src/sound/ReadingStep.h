#pragma once

#include <QString>
#include <vector>

#include "announce/ReadingDictionary.h"

// The readings the engine knows before asking the morphological dictionary, in this order:
// readings written in the text (漢字《かな》), the user's readings.csv, then the program's bus
// vocabulary. What none of them reads is left to the dictionary.
namespace ReadingStep {

// Both tables with their written forms NFKC-normalised, as Normalised makes them.
struct Tables {
    std::vector<KnownReading> user;
    std::vector<KnownReading> vocabulary;
};

// `readings` with their written forms normalised as the text is before matching.
std::vector<KnownReading> Normalised(std::vector<KnownReading> readings);

struct Part {
    // The text as shown, NFKC-normalised (full-width digits and letters made plain).
    QString text;
    // Its kana, when known here; empty for a part the dictionary reads.
    QString kana;
    bool suffix = false;

    bool known() const { return !kana.isEmpty(); }
    bool operator==(const Part&) const = default;
};

// `text` cut into parts whose readings are known and parts left to the dictionary; in each
// table the longest match wins, leftmost first. A suffix reading holds only right after a
// kanji or katakana name and before anything but a kanji.
std::vector<Part> Parts(const QString& text, const Tables& tables);

}  // namespace ReadingStep
