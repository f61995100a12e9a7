#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

#include "fares/FareRecord.h"

// Fare tables kept as UTF-8 CSV, one row per stop in travel order:
//   stop name, ticket number, data column 1, data column 2, ... data column 150
// Missing or empty number cells are 0. Cells follow RFC 4180 quoting: a quote opens a quoted
// cell only at its start, and "" stands for a quote inside it. Lines starting with "#" are
// comments; blank rows are skipped; a leading byte order mark is ignored.
namespace fares {

// The most stops a route can hold: the fare table has 301 slots.
inline constexpr int MaxFareCsvStops = 301;
// The most errors named one by one; the rest are counted in one more.
inline constexpr qsizetype MaxFareCsvErrors = 1000;
// The most characters of a cell an error quotes.
inline constexpr qsizetype ShownCellLength = 256;

// The result of a conversion: the converted bytes, or the reasons it could not be made; and
// what the conversion changed on the way.
struct FareConversion {
    QByteArray Bytes;
    QStringList Errors;
    QStringList Warnings;
    bool ok() const { return Errors.isEmpty(); }
};

// The stops of a CSV text, read one row at a time. Each row that cannot become a record adds
// an error naming its line: a number that is not a whole number from -32768 to 32767, more
// than 150 data columns, a name with characters that Shift_JIS cannot hold or longer than
// 32767 bytes in it. Text that is not CSV (a quote in the middle of a cell, a quote left open
// at the end, a line break inside a cell) is one error naming its line. Fewer than 2 stops, or
// more than 301, is an error too: no route could be set from them. After MaxFareCsvErrors
// errors one more says how many were not shown; a cell quoted in an error is cut after
// ShownCellLength characters, followed by "…" and its length in bytes. No more than the first
// 301 stops are returned.
std::vector<FareRecord> ParseFareCsv(const QByteArray& utf8, QStringList& errors);

// The CSV text of `records`: a comment line naming the cells, then one row per record with
// the columns up to the last that is not 0.
QByteArray WriteFareCsv(const std::vector<FareRecord>& records);

// CSV text to a .hy3 image.
FareConversion ConvertCsvToFareFile(const QByteArray& utf8);
// A .hy3 image to CSV text. Refused: a file that cannot be read whole, and what the CSV
// conversion would refuse back (a record count no route can have, a name longer than 32767
// bytes or with a line break). Names with bytes that are not Shift_JIS are written with "・"
// in their place, each with a warning.
FareConversion ConvertFareFileToCsv(const QByteArray& hy3);

}  // namespace fares
