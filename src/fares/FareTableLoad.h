#pragma once

#include <QtGlobal>

#include "fares/FareFileReader.h"
#include "fares/FareTable.h"

namespace fares {

// The longest file whose records all fit the fare table: its count and 301 records, each with
// a name of 65,535 bytes. No route the table can hold comes in a larger file.
inline constexpr qint64 LargestFareFileSize =
    2 + qint64(FareTable::SlotCount) * (2 + 0xFFFF + 2 + 2 * FareRecord::ColumnCount);

// Reads the records after the count (which the caller has read and checked) into the table:
// clears it, then stores record k into slot k field by field as it is read, so that no more
// than the table holds is ever decoded. A 302nd record fails with IndexOutOfRange before any
// of it is read, as storing it would, and slots 1 .. 301 keep the records before it. A file
// larger than LargestFareFileSize fails the same way at once, with the table untouched: it
// cannot be a route the table holds, and reading it would take as long as it is large.
void LoadFareTable(FareFileReader& reader, FareTable& table);

}  // namespace fares
