/*
 * Holds the route in slots numbered from 1 over an array that starts at 0. Single fields are
 * written through SetFareField, which checks the slot, the field and the number's range before
 * storing, so a refused value leaves the field as it was. FillFareTable clears the table first, so
 * that a shorter route keeps no stops of the one before it.
 */
#include "fares/FareTable.h"

#include <limits>

#include "host/Failure.h"

namespace {

constexpr int TypeMismatch = 13;

qint16 toInt16(const QVariant& value) {
    bool ok = true;
    // A whole table is 45,000 fields: plain integers skip the general conversion.
    const qlonglong number = value.metaType() == QMetaType::fromType<int>()
                                 ? qvariant_cast<int>(value)
                                 : value.toLongLong(&ok);
    if (!ok)
        throw Failure(TypeMismatch, QStringLiteral("型が一致しません。"));
    // Compared in 64 bits before the cast, because 40000 would otherwise be stored as -25536.
    if (number < std::numeric_limits<qint16>::min() ||
        number > std::numeric_limits<qint16>::max()) {
        throw Failure(Failure::Overflow);
    }
    return static_cast<qint16>(number);
}

bool validSlot(int slot) {
    return slot >= 1 && slot <= FareTable::SlotCount;
}

}  // namespace

const FareRecord& FareTable::Slot(int slot) const {
    if (!validSlot(slot))
        throw Failure(Failure::IndexOutOfRange);
    return m_slots[static_cast<size_t>(slot - 1)];
}

void FareTable::ClearFareTable() {
    m_slots.fill(FareRecord{});
}

void FareTable::SetFareField(int slot, int field, const QVariant& value) {
    if (!validSlot(slot) || field < 1 || field > FieldCount) {
        throw Failure(Failure::IndexOutOfRange);
    }
    FareRecord& record = m_slots[static_cast<size_t>(slot - 1)];
    if (field == 1) {
        record.StopName = value.toString();
    } else if (field == 2) {
        record.TicketNumber = toInt16(value);
    } else {
        // Field 3 is Columns[0] and field 152 is Columns[149]; the check above keeps the index in
        // that range.
        record.Columns[static_cast<size_t>(field - 3)] = toInt16(value);
    }
}

namespace fares {

void StoreFareRecord(FareTable& table, int slot, const FareRecord& record) {
    table.SetFareField(slot, 1, record.StopName);
    table.SetFareField(slot, 2, record.TicketNumber);
    // Columns start at field 3, hence the offset of 2.
    for (int column = 1; column <= FareRecord::ColumnCount; ++column)
        table.SetFareField(slot, column + 2, record.Column(column));
}

void FillFareTable(FareTable& table, const std::vector<FareRecord>& records) {
    table.ClearFareTable();
    int slot = 0;
    for (const FareRecord& record : records)
        StoreFareRecord(table, ++slot, record);
}

}  // namespace fares
