/*
 * Tests the reader of binary fare files, mostly on bytes built in memory and at the end on a file
 * on disk. FareBytes builds a count followed by records. ReadFareBytes reads it all in one call,
 * while a FareFileReader goes in steps, ReadCount before ReadRecords, and tells through Position
 * how far it has got. A record holds a 2-byte name length, the name, and a ticket number and 150
 * columns of 2 bytes each, so it takes 304 bytes plus the name.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FailureCode.h"
#include "FareBytes.h"
#include "fares/FareFileReader.h"
#include "fares/RouteRules.h"
#include "host/Failure.h"

using fares::FareFileReader;
using fares::ReadFareBytes;

TEST(FareFileReader, CountZeroIsAValidEmptyFile) {
    const QByteArray bytes = FareBytes().count(0).bytes();
    ASSERT_EQ(bytes.size(), 2);
    const fares::FareFileContents contents = ReadFareBytes(bytes);
    EXPECT_EQ(contents.Count, 0);
    EXPECT_TRUE(contents.Records.empty());
}

TEST(FareFileReader, OneRecordReadsEveryFieldLittleEndian) {
    // 258 is 0x0102, so swapped bytes would read as 513; -1 and -300 show that columns keep their
    // sign.
    const QByteArray bytes =
        FareBytes().count(1).record(QStringLiteral("市役所前"), 258, {170, -1, -300}).bytes();
    // Count 1, then the name length 8, low byte first.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("01000800"));
    FareFileReader reader(bytes);
    EXPECT_EQ(reader.ReadCount(), 1);
    const std::vector<FareRecord> records = reader.ReadRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].StopName, QStringLiteral("市役所前"));
    EXPECT_EQ(records[0].TicketNumber, 258);
    EXPECT_EQ(records[0].Column(1), 170);
    EXPECT_EQ(records[0].Column(2), -1);
    EXPECT_EQ(records[0].Column(3), -300);
    EXPECT_EQ(records[0].Column(150), 0);
    // The reader must stop exactly at the end: 2 + 304 + 8 = 314 bytes.
    EXPECT_EQ(reader.Position(), bytes.size());
}

TEST(FareFileReader, RecordsFollowEachOtherWithoutGaps) {
    const QByteArray bytes = FareBytes()
                                 .count(3)
                                 .record(QByteArray(), 1, {5})
                                 .record(QStringLiteral("東町"), 2, {6})
                                 .record(QStringLiteral("桜ヶ丘"), 3, {7})
                                 .bytes();
    // An empty name is a 304-byte record; names of 4 and 6 bytes make 308 and 310.
    EXPECT_EQ(bytes.size(), 2 + 304 + 308 + 310);
    const std::vector<FareRecord> records = ReadFareBytes(bytes).Records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].StopName, QString());
    EXPECT_EQ(records[1].StopName, QStringLiteral("東町"));
    EXPECT_EQ(records[2].StopName, QStringLiteral("桜ヶ丘"));
    EXPECT_EQ(records[2].TicketNumber, 3);
    EXPECT_EQ(records[2].Column(1), 7);
}

TEST(FareFileReader, TwoNamesOfFourAndSixBytesMake620Bytes) {
    const QByteArray bytes =
        FareBytes().count(2).record(QByteArray("ABCD"), 1).record(QByteArray("ABCDEF"), 2).bytes();
    // 2 + (304 + 4) + (304 + 6) = 620. The test of files ending early builds the same bytes, and
    // its cut to 619 relies on this size.
    EXPECT_EQ(bytes.size(), 620);
    EXPECT_EQ(ReadFareBytes(bytes).Records[1].StopName, QStringLiteral("ABCDEF"));
}

TEST(FareFileReader, ReadsEveryRecordItIsToldOf) {
    // A FareTable has 301 slots, and 302 is one more. The reader has no such limit of its own; it
    // is the table that refuses the 302nd record.
    for (int n : {301, 302}) {
        const fares::FareFileContents contents = ReadFareBytes(FareBytes::route(n));
        EXPECT_EQ(contents.Count, n);
        ASSERT_EQ(static_cast<int>(contents.Records.size()), n);
        EXPECT_EQ(contents.Records.back().StopName, QStringLiteral("停留所%1").arg(n));
        // FareBytes::route gives column c of record k the value 10 * k + c, so record 301 holds
        // 3013 here.
        EXPECT_EQ(contents.Records.back().Column(3), 10 * n + 3);
    }
}

TEST(FareFileReader, NegativeCountReadsNoRecords) {
    // A record follows the count, so the empty result comes from the negative count and not from a
    // lack of bytes.
    FareFileReader reader(FareBytes().count(-2).record(QByteArray("AB"), 1).bytes());
    EXPECT_EQ(reader.ReadCount(), -2);
    EXPECT_TRUE(reader.ReadRecords().empty());
    EXPECT_EQ(reader.Position(), 2);
}

TEST(FareFileReader, AFileEndingEarlyFailsWithItsOwnDescription) {
    const QByteArray whole =
        FareBytes().count(2).record(QByteArray("ABCD"), 1).record(QByteArray("ABCDEF"), 2).bytes();
    struct Cut {
        const char* where;
        qsizetype size;
        bool countRead;
    };
    // The count takes bytes 0 and 1, the first name length 2 and 3, the name 4 to 7, and the first
    // record ends at 310. A cut to 6 bytes thus leaves two of the four name bytes.
    const Cut cuts[] = {
        {"empty file", 0, false},
        {"inside the count", 1, false},
        {"after the count", 2, true},
        {"inside the first name length", 3, true},
        {"inside the first name", 6, true},
        {"inside the first columns", 100, true},
        {"after the first record", 2 + 308, true},
        {"one byte short", 619, true},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.where);
        FareFileReader reader(whole.left(cut.size));
        try {
            EXPECT_EQ(reader.ReadCount(), 2);
            // Reached only when ReadCount returned, so the cuts to 0 and 1 bytes, with countRead
            // false, have to throw before this line.
            EXPECT_TRUE(cut.countRead);
            reader.ReadRecords();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.code(), Failure::InputPastEnd);
            EXPECT_EQ(failure.description(), QStringLiteral("運賃データが途中で終わっています。"));
            EXPECT_LE(reader.Position(), cut.size);
        }
    }
}

TEST(FareFileReader, NameLengthAbove32767IsUnsigned) {
    // As a signed 16-bit number 40000 would be -25536. The second record comes out right only if
    // the position moved on by the full 40000 bytes.
    const QByteArray longName(40000, 'A');
    const QByteArray bytes =
        FareBytes().count(2).record(longName, 1, {9}).record(QByteArray("B"), 2, {8}).bytes();
    const std::vector<FareRecord> records = ReadFareBytes(bytes).Records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].StopName.size(), 40000);
    EXPECT_EQ(records[0].Column(1), 9);
    EXPECT_EQ(records[1].StopName, QStringLiteral("B"));
    EXPECT_EQ(records[1].Column(1), 8);

    // A length of 0xFFFF with a short file is a cut-off file, not a negative length.
    const QByteArray lying = FareBytes().count(1).int16(0xFFFF).raw(QByteArray(400, 'A')).bytes();
    EXPECT_EQ(failureCode([&] { ReadFareBytes(lying); }), Failure::InputPastEnd);
}

TEST(FareFileReader, OpensAPathWithEitherSeparator) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("fares")));
    QFile file(dir.filePath(QStringLiteral("fares/12.hy3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(FareBytes::route(2));
    file.close();

    // FareFilePath adds another backslash and drops the zeros of 00012, so the path ends in
    // \fares\12.hy3. The reader has to take backslashes as separators to find the file.
    const QString backslashed = dir.path() + QStringLiteral("\\fares");
    FareFileReader reader(fares::FareFilePath(backslashed, QStringLiteral("00012")));
    EXPECT_EQ(reader.ReadCount(), 2);
    EXPECT_EQ(reader.ReadRecords()[1].StopName, QStringLiteral("停留所2"));
    reader.Close();

    // The constructor opens the file, so making a temporary reader is enough to raise the failure.
    // A folder in place of a file counts as not found too.
    EXPECT_EQ(failureCode([&] { FareFileReader{dir.filePath(QStringLiteral("fares/13.hy3"))}; }),
              Failure::FileNotFound);
    EXPECT_EQ(failureCode([&] { FareFileReader{dir.filePath(QStringLiteral("fares"))}; }),
              Failure::FileNotFound);
    EXPECT_EQ(failureCode([&] { FareFileReader{QString()}; }), Failure::FileNotFound);
}
