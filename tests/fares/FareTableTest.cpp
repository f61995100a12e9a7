/*
 * Tests the fare table in memory and the starting values of RouteState. A FareTable has slots 1 to
 * 301, written one field at a time by SetFareField or a whole route at a time by FillFareTable,
 * and read back through Slot. A slot, field or column outside its range raises IndexOutOfRange.
 * The routes used for filling are built by FareBytes and decoded by ReadFareBytes.
 */
#include <gtest/gtest.h>

#include "FailureCode.h"
#include "FareBytes.h"
#include "fares/FareFileReader.h"
#include "fares/FareTable.h"
#include "fares/RouteState.h"
#include "host/Failure.h"

namespace {

bool isEmpty(const FareRecord& record) {
    return record == FareRecord{};
}

}  // namespace

TEST(FareTable, StartsWith301EmptySlots) {
    const FareTable table;
    for (int slot = 1; slot <= 301; ++slot)
        EXPECT_TRUE(isEmpty(table.Slot(slot))) << slot;
    EXPECT_EQ(failureCode([&] { table.Slot(0); }), Failure::IndexOutOfRange);
    EXPECT_EQ(failureCode([&] { table.Slot(302); }), Failure::IndexOutOfRange);
}

TEST(FareTable, RouteStateStartsUnset) {
    const RouteState state;
    EXPECT_EQ(state.RouteText, QString());
    EXPECT_EQ(state.StartSection, 0);
    EXPECT_EQ(state.StopCount, 0);
    EXPECT_EQ(state.CurrentStop, 1);
}

TEST(FareTable, SetFareFieldStoresNameTicketAndColumns) {
    FareTable table;
    // Field 1 is the name, field 2 the ticket number, and fields 3 to 152 are columns 1 to 150, so
    // the column is the field less 2.
    table.SetFareField(301, 1, QStringLiteral("浄水場前"));
    table.SetFareField(301, 2, -7);
    table.SetFareField(301, 3, 170);
    table.SetFareField(301, 152, -1);
    const FareRecord& record = table.Slot(301);
    EXPECT_EQ(record.StopName, QStringLiteral("浄水場前"));
    EXPECT_EQ(record.TicketNumber, -7);
    EXPECT_EQ(record.Column(1), 170);
    EXPECT_EQ(record.Column(150), -1);
    EXPECT_EQ(record.Column(2), 0);
    EXPECT_TRUE(isEmpty(table.Slot(300)));
}

TEST(FareTable, SetFareFieldRefusesWhatHasNoPlace) {
    struct Case {
        int slot;
        int field;
        QVariant value;
        int code;
    };
    // Numbers are kept in 16 bits, -32768 to 32767, so 32768 and -32769 are the nearest values
    // that do not fit. The kanji 百 (hundred) is not taken as a number.
    const Case cases[] = {
        {0, 1, QStringLiteral("x"), Failure::IndexOutOfRange},
        {302, 1, QStringLiteral("x"), Failure::IndexOutOfRange},
        {-1, 3, 1, Failure::IndexOutOfRange},
        {1, 0, 1, Failure::IndexOutOfRange},
        {1, 153, 1, Failure::IndexOutOfRange},
        {1, 3, 32768, Failure::Overflow},
        {1, 2, -32769, Failure::Overflow},
        {1, 4, QStringLiteral("百"), 13},
    };
    FareTable table;
    for (const Case& c : cases) {
        EXPECT_EQ(failureCode([&] { table.SetFareField(c.slot, c.field, c.value); }), c.code)
            << c.slot << " " << c.field;
    }
    // A refused call must change nothing, even when its slot was valid and only the field or value
    // was not.
    for (int slot = 1; slot <= 301; ++slot)
        EXPECT_TRUE(isEmpty(table.Slot(slot)));
    EXPECT_EQ(FareRecord{}.Column(150), 0);
    EXPECT_EQ(failureCode([] { FareRecord{}.Column(151); }), Failure::IndexOutOfRange);
    EXPECT_EQ(failureCode([] { FareRecord{}.Column(0); }), Failure::IndexOutOfRange);
}

TEST(FareTable, FillingClearsThenStoresTheRecords) {
    FareTable table;
    fares::FillFareTable(table, fares::ReadFareBytes(FareBytes::route(5)).Records);
    // The shorter route must not leave stops 3 to 5 of the longer one behind it.
    fares::FillFareTable(table, fares::ReadFareBytes(FareBytes::route(2)).Records);
    EXPECT_EQ(table.Slot(2).StopName, QStringLiteral("停留所2"));
    EXPECT_EQ(table.Slot(2).TicketNumber, 2);
    EXPECT_EQ(table.Slot(2).Column(3), 23);
    EXPECT_TRUE(isEmpty(table.Slot(3)));
    EXPECT_TRUE(isEmpty(table.Slot(5)));

    table.ClearFareTable();
    EXPECT_TRUE(isEmpty(table.Slot(1)));
}

TEST(FareTable, Filling301RecordsUsesEverySlotAnd302FailsAtTheLast) {
    FareTable table;
    fares::FillFareTable(table, fares::ReadFareBytes(FareBytes::route(301)).Records);
    EXPECT_EQ(table.Slot(301).Column(1), 3011);

    const std::vector<FareRecord> tooMany = fares::ReadFareBytes(FareBytes::route(302)).Records;
    // Routes of 301 and 302 records begin with the same 301 records. Without this refill the old
    // contents would pass the comparison below even if the failing call had stored nothing.
    fares::FillFareTable(table, fares::ReadFareBytes(FareBytes::route(3)).Records);
    EXPECT_EQ(failureCode([&] { fares::FillFareTable(table, tooMany); }), Failure::IndexOutOfRange);
    // Slots count from 1 and the vector from 0: slot 301 is compared with tooMany[300], and
    // tooMany[301] is the record that found no place.
    for (int slot = 1; slot <= 301; ++slot)
        EXPECT_EQ(table.Slot(slot), tooMany[slot - 1]);
}
