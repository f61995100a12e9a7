#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "announce/ReadingDictionary.h"

// The readings the engine knows before asking the morphological dictionary, in this order:
// readings written in the text (漢字《かな》), the user's readings.csv, then the program's bus
// vocabulary and numbers before counters. What none of them reads is left to the dictionary.
namespace ReadingStep {

// `text` as it is matched and read: NFKC-normalised (full-width digits and letters made plain)
// and with the variant forms of names' kanji made standard.
QString Normalised(const QString& text);

// Readings looked up by where they are written: at each place of a text, only the lengths of
// the words that start with its character are tried, so a long readings.csv costs little.
class Table {
  public:
    Table() = default;
    // Written forms are normalised, as the text is before matching; of two readings of one
    // written form the first counts.
    explicit Table(const std::vector<KnownReading>& readings);

    // The longest reading written at `at` in `text` that `accepts` takes; nullptr for none.
    const KnownReading* LongestAt(QStringView text, qsizetype at,
                                  const std::function<bool(const KnownReading&)>& accepts) const;

  private:
    std::vector<KnownReading> m_readings;
    QHash<QString, size_t> m_byWritten;
    // The lengths of the written forms starting with a character, longest first.
    QHash<QChar, std::vector<qsizetype>> m_lengths;
};

struct Tables {
    Table user;
    Table vocabulary;
};

struct Part {
    // The text as shown, normalised.
    QString text;
    // Its kana, when known here; empty for a part the dictionary reads.
    QString kana;
    bool suffix = false;
    // Read by the program's vocabulary or as a counted number: a reading that gives way to
    // the dictionary's reading of the words around it where the dictionary reads it alike.
    bool vocabulary = false;
    // How it is written in Latin letters, when that is not the romaji of its kana (the digits
    // of a counted number, a name the user's readings spell).
    QString romaji = {};

    bool known() const { return !kana.isEmpty(); }
    bool operator==(const Part&) const = default;
};

// `text` cut into parts whose readings are known and parts left to the dictionary; in each
// table the longest match wins, leftmost first. A suffix reading holds only right after a
// kanji or katakana name and before anything but a kanji. Digits before a counter (丁目, 分,
// 分間, 時, 時間, 円) are read with the vocabulary, as two parts: the number and its counter.
std::vector<Part> Parts(const QString& text, const Tables& tables);

}  // namespace ReadingStep
