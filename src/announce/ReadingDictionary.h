#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Readings of words, kept apart from the morphological dictionary: the user's readings.csv in
// the announcement folder, and the program's own readings of bus vocabulary.
struct KnownReading {
    QString written;
    // How it is pronounced, in kana: 次は is つぎわ.
    QString kana;
    // Read so only after a place name (駅前行き, 市民病院前), and written as the name's suffix
    // in romaji ("Shimin Byoin-mae").
    bool suffix = false;
    // How the name is written in Latin letters, where the romaji of its kana is not how signs
    // write it ("Maruyama Koen"); empty for the romaji of the kana.
    QString romaji = {};

    bool operator==(const KnownReading&) const = default;
};

struct ReadingList {
    std::vector<KnownReading> readings;
    // One text per line that was skipped: its line number and what is wrong with it.
    QStringList badLines;
};

namespace ReadingDictionary {

inline const QString UserFileName = QStringLiteral("readings.csv");
// The largest readings.csv read: far beyond any hand-kept list.
inline constexpr qint64 FileSizeLimit = 1024 * 1024;

// UTF-8 CSV lines of `written,kana` and an optional third field: the name's romaji (Latin
// letters, digits, spaces and - ' . & ( ), at least one letter), or with `suffixColumn`
// "suffix", which marks a reading after a place name. Empty lines and lines starting with #
// say nothing; a bad line is listed and skipped, and the others are kept.
ReadingList Parse(const QByteArray& utf8, bool suffixColumn = false);

// The user's readings.csv of `folder` (the announcement folder). No file, no readings.
ReadingList ReadUserFolder(const QString& folder);
// A readings file named by its path; a file that cannot be read is one bad line.
ReadingList ReadUserFile(const QString& path);

// The program's readings of bus vocabulary, kept in a resource file.
const std::vector<KnownReading>& BusVocabulary();

// Whether `text` holds only kana (and the long-vowel mark), as a reading must.
bool IsKana(const QString& text);

}  // namespace ReadingDictionary
