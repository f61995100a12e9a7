/*
 * Moves records from the reader straight into the table, holding one decoded record at a time. A
 * file that ends early fails partway, with the table already cleared and the records before that
 * point stored.
 */
#include "fares/FareTableLoad.h"

#include "host/Failure.h"

namespace fares {

void LoadFareTable(FareFileReader& reader, FareTable& table) {
    if (reader.Size() > LargestFareFileSize)
        throw Failure(Failure::IndexOutOfRange);
    const qint16 count = reader.Count();
    table.ClearFareTable();
    for (int slot = 1; slot <= count; ++slot) {
        if (slot > FareTable::SlotCount)
            throw Failure(Failure::IndexOutOfRange);
        StoreFareRecord(table, slot, reader.ReadRecord());
    }
}

}  // namespace fares
