/*
 * Tests loading a route from a reader straight into the 301 slots of a FareTable. A file that is
 * too large is refused with the table untouched, while a route with too many records fails after
 * the first 301 are stored. Position shows how much was read in either case.
 */
#include <gtest/gtest.h>

#include "FailureCode.h"
#include "FareBytes.h"
#include "fares/FareFileReader.h"
#include "fares/FareTableLoad.h"
#include "host/Failure.h"

namespace {

// The size of FareBytes::route(n): the count and n records named "停留所k".
qint64 routeSize(int n) {
    return FareBytes::route(n).size();
}

}  // namespace

TEST(FareTableLoad, StoresTheRecordsAfterTheCountAndClearsTheRest) {
    FareTable table;
    fares::FillFareTable(table, fares::ReadFareBytes(FareBytes::route(6)).Records);
    fares::FareFileReader reader(FareBytes::route(3));
    ASSERT_EQ(reader.ReadCount(), 3);
    // The count has been read already here; the tests below pass a fresh reader, and loading must
    // cope with both.
    fares::LoadFareTable(reader, table);
    EXPECT_EQ(table.Slot(3).StopName, QStringLiteral("停留所3"));
    EXPECT_EQ(table.Slot(3).Column(2), 32);
    // Slot 4 held a stop of the six-record route, so it is empty only if loading cleared it.
    EXPECT_EQ(table.Slot(4), FareRecord{});
    EXPECT_EQ(reader.Position(), routeSize(3));
}

// Record 302 is refused before a byte of it is read, whatever follows it.
TEST(FareTableLoad, A302ndRecordFailsUnreadWithTheFirst301Stored) {
    QByteArray bytes = FareBytes::route(301);
    const qint64 after301 = bytes.size();
    bytes[0] = char(0x7F);  // count 32767
    bytes[1] = char(0x7F);
    // Three bytes cannot hold a record, so reading on would give InputPastEnd. IndexOutOfRange
    // shows that the slot was checked first.
    bytes += QByteArray(3, 'x');
    FareTable table;
    fares::FareFileReader reader(bytes);
    EXPECT_EQ(failureCode([&] { fares::LoadFareTable(reader, table); }), Failure::IndexOutOfRange);
    EXPECT_EQ(reader.Position(), after301);
    EXPECT_EQ(table.Slot(301).StopName, QStringLiteral("停留所301"));
}

TEST(FareTableLoad, AFileLargerThanAnyRouteFailsBeforeReading) {
    QByteArray bytes = FareBytes::route(2);
    bytes.resize(fares::LargestFareFileSize + 1, '\0');
    FareTable table;
    fares::FillFareTable(table, fares::ReadFareBytes(FareBytes::route(4)).Records);
    fares::FareFileReader reader(bytes);
    EXPECT_EQ(failureCode([&] { fares::LoadFareTable(reader, table); }), Failure::IndexOutOfRange);
    EXPECT_EQ(reader.Position(), 0);
    EXPECT_EQ(table.Slot(4).StopName, QStringLiteral("停留所4"));
}

TEST(FareTableLoad, TheLargestSizeIs301RecordsWithTheLongestNames) {
    // This is 19,817,541 bytes; 65535 is the longest name a 16-bit length can state.
    EXPECT_EQ(fares::LargestFareFileSize, 2 + 301 * (304 + 65535));
}
