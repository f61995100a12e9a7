#pragma once

#include <QVariant>
#include <array>
#include <vector>

#include "fares/FareRecord.h"

// The loaded route: exactly 301 slots, numbered 1 .. 301. Slot k holds record k of the last
// file read; slots above its record count hold an empty name and zeros.
class FareTable {
  public:
    static constexpr int SlotCount = 301;
    // Field 1 is the name, 2 the ticket number, 3 .. 152 the columns 1 .. 150.
    static constexpr int FieldCount = 2 + FareRecord::ColumnCount;

    // Slot `slot` (1 .. 301); any other slot fails with IndexOutOfRange.
    const FareRecord& Slot(int slot) const;

    // Every slot to an empty name, ticket number 0 and all columns 0.
    void ClearFareTable();

    // Stores one field of one slot: field 1 takes `value` as text, fields 2 .. 152 as a
    // signed 16-bit integer. A slot outside 1 .. 301 or a field outside 1 .. 152 fails with
    // IndexOutOfRange; a value that is not a number fails with a type mismatch (13), one
    // outside 16 bits with Overflow.
    void SetFareField(int slot, int field, const QVariant& value);

  private:
    std::array<FareRecord, SlotCount> m_slots;
};

namespace fares {

// Stores `record` into slot `slot` field by field: the name, the ticket number, then columns
// 1 .. 150. A slot outside 1 .. 301 fails with IndexOutOfRange.
void StoreFareRecord(FareTable& table, int slot, const FareRecord& record);

// Clears the table, then stores records 1 .. N into slots 1 .. N field by field. A 302nd
// record fails with IndexOutOfRange; slots 1 .. 301 keep what was stored before.
void FillFareTable(FareTable& table, const std::vector<FareRecord>& records);

}  // namespace fares
