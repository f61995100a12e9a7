/*
 * Checks the conversion of fare tables between CSV text and the binary fare file in both
 * directions. Records are built by hand and compared with what the parser returns, then sent
 * through both formats and back, and one conversion is held against bytes put together without the
 * writer. The rest covers refusals: a failed conversion gives no bytes, and its errors name the
 * line or record and quote the cell or name in bounded form. Errors have an order of precedence,
 * broken CSV first, then line breaks in cells, then bad rows, then the number of stops.
 */
#include <gtest/gtest.h>

#include "FareBytes.h"
#include "fares/FareCsv.h"
#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"

using fares::ConvertCsvToFareFile;
using fares::ConvertFareFileToCsv;

namespace {

// Columns is indexed from 0, so the first listed value is column 1; columns not listed keep the
// value a new FareRecord has. More values than the record has columns would write past its end.
FareRecord makeRecord(const QString& name, qint16 ticket, std::initializer_list<qint16> columns) {
    FareRecord record;
    record.StopName = name;
    record.TicketNumber = ticket;
    size_t i = 0;
    for (qint16 value : columns)
        record.Columns[i++] = value;
    return record;
}

std::vector<FareRecord> parse(const QByteArray& csv, QStringList& errors) {
    return fares::ParseFareCsv(csv, errors);
}

}  // namespace

TEST(FareCsv, RowsBecomeRecordsWithMissingColumnsZero) {
    // The byte order mark has to be dropped before the first line can be seen as a comment. The
    // blank line and the row of empty cells give no record, and CRLF and LF may be mixed. Spaces
    // around a ticket number are ignored, a doubled quote stands for one, an empty cell reads as
    // 0, and a name alone gets ticket 0.
    const QByteArray csv =
        "\xEF\xBB\xBF# name,ticket,columns\r\n"
        "駅前ターミナル,1,170\r\n"
        "\r\n"
        ",,,\n"
        "\"本町\"\"一\"\"丁目, 北\", 2 ,180,,-1\n"
        "終点\n";
    QStringList errors;
    const std::vector<FareRecord> records = parse(csv, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], makeRecord(QStringLiteral("駅前ターミナル"), 1, {170}));
    EXPECT_EQ(records[1], makeRecord(QStringLiteral("本町\"一\"丁目, 北"), 2, {180, 0, -1}));
    EXPECT_EQ(records[2], makeRecord(QStringLiteral("終点"), 0, {}));
}

TEST(FareCsv, RoundTripKeepsEveryRecord) {
    // Each record has something a careless writer would lose: an empty name, a name that starts
    // like a comment, the two ends of the 16-bit range, a comma and quotes in a name, zeros
    // between fares, and spaces around a name.
    std::vector<FareRecord> records = {
        makeRecord(QString(), 0, {}),
        makeRecord(QStringLiteral("#1 乗り場"), -5, {-32768, 32767}),
        makeRecord(QStringLiteral("二行目,\"引用\""), 7, {170, 0, 0, 180}),
        makeRecord(QStringLiteral(" 空白 "), 1, {}),
    };
    // Index 149 is column 150, the last one, so this row has to be written at full width for the
    // value to come back in its place.
    records[0].Columns[149] = 3;

    const QByteArray csv = fares::WriteFareCsv(records);
    QStringList errors;
    EXPECT_EQ(parse(csv, errors), records);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The same records now go through the binary form: it has to give the very CSV text written
    // above, and that text the very same binary bytes. Reading the file directly at the end rules
    // out that both conversions merely agree with each other.
    const QByteArray hy3 = fares::EncodeFareFile(records);
    const fares::FareConversion toCsv = ConvertFareFileToCsv(hy3);
    ASSERT_TRUE(toCsv.ok());
    EXPECT_EQ(toCsv.Bytes, csv);
    const fares::FareConversion back = ConvertCsvToFareFile(toCsv.Bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.Bytes, hy3);
    EXPECT_EQ(fares::ReadFareBytes(hy3).Records, records);
}

TEST(FareCsv, ConversionMatchesTheByteLayout) {
    // A round trip cannot notice a layout mistake that reader and writer share, so the expected
    // bytes come from FareBytes. The names differ in length, 4 and 6 bytes, so a fixed name size
    // would show.
    const fares::FareConversion conversion = ConvertCsvToFareFile("ABCD,1,170\nABCDEF,2,180,170\n");
    ASSERT_TRUE(conversion.ok());
    EXPECT_EQ(conversion.Bytes, FareBytes()
                                    .count(2)
                                    .record(QByteArray("ABCD"), 1, {170})
                                    .record(QByteArray("ABCDEF"), 2, {180, 170})
                                    .bytes());
}

TEST(FareCsv, BadRowsAreNamedByLine) {
    const struct {
        QByteArray csv;
        QString error;
    } cases[] = {
        {"A,1\nB,x\n", QStringLiteral("line 2: ticket number \"x\"")},
        {"A,1,170\nB,2,40000\n", QStringLiteral("line 2: column 1 \"40000\"")},
        {"A,1,1.5\n", QStringLiteral("line 1: column 1 \"1.5\"")},
        // A cell's own text stays as written, whatever placeholders it holds.
        {"A,1,%1%2\n", QStringLiteral("line 1: column 1 \"%1%2\"")},
        {"%1,%2\n", QStringLiteral("line 1: ticket number \"%2\"")},
        {"# c\nA,1\n\nC,2," + QByteArray(151, '1').replace("1", "1,") + "\n",
         QStringLiteral("line 4: more than 150 data columns")},
        {"😀,1\n", QStringLiteral("line 1: stop name \"😀\" has characters that Shift_JIS")},
        {"# only a comment\n\n", QStringLiteral("no stops: the route set refuses")},
        {"# \"quoted, comment\n駅前,1\n", QStringLiteral("one stop: no section can be set")},
        {QByteArray("A,1\n").repeated(302), QStringLiteral("302 stops: the fare table holds 301")},
    };
    for (const auto& c : cases) {
        const fares::FareConversion conversion = ConvertCsvToFareFile(c.csv);
        EXPECT_TRUE(conversion.Bytes.isEmpty());
        ASSERT_EQ(conversion.Errors.size(), 1) << c.error.toStdString();
        EXPECT_TRUE(conversion.Errors[0].startsWith(c.error)) << conversion.Errors[0].toStdString();
    }
}

// However many rows are bad, the errors stay few enough to read, and say how many more there
// were; a long cell is quoted no further than a reader can use.
TEST(FareCsv, ErrorsStayBoundedAndCountTheRest) {
    QByteArray csv = "A,1\n" + QByteArray("# comment\nB,x\n").repeated(fares::MaxFareCsvErrors + 5);
    const fares::FareConversion conversion = ConvertCsvToFareFile(csv);
    ASSERT_EQ(conversion.Errors.size(), fares::MaxFareCsvErrors + 1);
    EXPECT_EQ(conversion.Errors.front(),
              u"line 3: ticket number \"x\" is not a whole number from -32768 to 32767"_qs);
    EXPECT_EQ(conversion.Errors.back(), u"5 more errors are not shown"_qs);

    // One character over the limit is cut off. The size given is that of the whole cell in UTF-8:
    // 257 characters of 3 bytes are 771.
    const QString longCell = QString(fares::ShownCellLength, u'駅');
    const QStringList cut = ConvertCsvToFareFile(("A,1," + longCell + "駅\nB,2\n").toUtf8()).Errors;
    EXPECT_EQ(cut, QStringList{u"line 1: column 1 \""_qs + longCell +
                               u"… (771 bytes)\" is not a whole number from -32768 to 32767"_qs});
    // The limit counts UTF-16 units, and the emoji takes two, of which the second lies past the
    // limit. The pair is kept whole and only the x is cut: 255 times 3, plus 4, plus 1, gives 770
    // bytes.
    const QString pairAtTheCut = QString(fares::ShownCellLength - 1, u'駅') + u"😀"_qs;
    EXPECT_EQ(ConvertCsvToFareFile(("A,1," + pairAtTheCut + "x\nB,2\n").toUtf8()).Errors,
              QStringList{u"line 1: column 1 \""_qs + pairAtTheCut +
                          u"… (770 bytes)\" is not a whole number from -32768 to 32767"_qs});
    // A cell of exactly the limit is quoted in full, without the ellipsis or the size.
    const QStringList whole = ConvertCsvToFareFile(("A,1," + longCell + "\nB,2\n").toUtf8()).Errors;
    EXPECT_EQ(whole, QStringList{u"line 1: column 1 \""_qs + longCell +
                                 u"\" is not a whole number from -32768 to 32767"_qs});
}

// A line break inside a cell is the one error, whatever bad rows come before it; text that
// is not CSV comes before both.
TEST(FareCsv, TheTextIsReadWholeBeforeRowsAreNamed) {
    EXPECT_EQ(ConvertCsvToFareFile("A,x\nB,2\n\"C\nD\",3\nE,y\n").Errors,
              QStringList{u"line 3: a line break inside a cell"_qs});
    EXPECT_EQ(ConvertCsvToFareFile("A,x\n\"C\nD\",3\nE,\"y\n").Errors,
              QStringList{u"line 4: a quote left open at the end"_qs});
}

TEST(FareCsv, TrailingEmptyCellsBeyond150AreAccepted) {
    // 149 zeros and the 9 fill the 150 columns, and the three commas add only empty cells.
    // Column() counts from 1, so 150 is the last.
    const QByteArray csv = "A,1," + QByteArray(149, '0').replace("0", "0,") + "9,,,\nB,2\n";
    QStringList errors;
    const std::vector<FareRecord> records = parse(csv, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Column(150), 9);
}

// A file that is cut short or has a negative count gives one error and no partial table.
TEST(FareCsv, UnreadableFareFilesAreNotConverted) {
    const QByteArray whole = FareBytes::route(2);
    EXPECT_EQ(ConvertFareFileToCsv(whole.chopped(1)).Errors,
              QStringList{QStringLiteral("the file ends before its last record")});
    EXPECT_EQ(ConvertFareFileToCsv(FareBytes().count(-1).bytes()).Errors,
              QStringList{QStringLiteral("record count -1 is negative: the route set refuses it")});
}

namespace {

// name becomes the test's name, so it has to be a valid identifier; error is the whole message,
// not just its start.
struct NotCsvCase {
    const char* name;
    QByteArray csv;
    QString error;
};

void PrintTo(const NotCsvCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FareCsvNotCsv : public testing::TestWithParam<NotCsvCase> {};

// Text that is not CSV is refused at its line, never read as some other table.
TEST_P(FareCsvNotCsv, IsRefusedWithItsLine) {
    const fares::FareConversion conversion = ConvertCsvToFareFile(GetParam().csv);
    EXPECT_TRUE(conversion.Bytes.isEmpty());
    EXPECT_EQ(conversion.Errors, QStringList{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FareCsvNotCsv,
    testing::Values(NotCsvCase{"QuoteInMidCell", "A,1,170\nB\"x,2,180\nC,3\nD,4\n",
                               u"line 2: a quote in the middle of a field"_qs},
                    NotCsvCase{"QuotesInsideACell", "A,1\nab\"cd\"ef,2\n",
                               u"line 2: a quote in the middle of a field"_qs},
                    NotCsvCase{"QuoteOpenAtTheEnd", "A,1\nB,2\n\"C,3\nD,4\n",
                               u"line 3: a quote left open at the end"_qs},
                    NotCsvCase{"LineBreakInsideAStopName", "A,1\n\"B\nC\",2\nD,3\n",
                               u"line 2: a line break inside a cell"_qs}),
    [](const testing::TestParamInfo<NotCsvCase>& info) { return std::string(info.param.name); });

// error is only the start of the message, as the test compares with startsWith.
struct BackCase {
    const char* name;
    QByteArray hy3;
    QString error;
};

void PrintTo(const BackCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FareFileToCsvRefused : public testing::TestWithParam<BackCase> {};

// What could not come back through to-hy3 is not written.
TEST_P(FareFileToCsvRefused, NamesWhy) {
    // The stop limits are those of the other direction, 2 to 301. A name of 32768 bytes is one
    // over what is accepted here, although CheckFareFile only warns about such a length. A line
    // break in a name is refused because the CSV parser takes none inside a cell.
    const fares::FareConversion conversion = ConvertFareFileToCsv(GetParam().hy3);
    EXPECT_TRUE(conversion.Bytes.isEmpty());
    ASSERT_EQ(conversion.Errors.size(), 1);
    EXPECT_TRUE(conversion.Errors[0].startsWith(GetParam().error))
        << conversion.Errors[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FareFileToCsvRefused,
    testing::Values(
        BackCase{"OneRecord", FareBytes::route(1), u"one stop"_qs},
        BackCase{"Records302", FareBytes::route(302), u"302 stops"_qs},
        BackCase{
            "NameBeyond32767Bytes",
            FareBytes()
                .count(2)
                .record(QByteArray(32768, 'A'), 1)
                .record(QByteArray("B"), 2)
                .bytes(),
            u"record 1 ("_qs + QString(40, u'A') + u"… (32768 bytes)): name of 32768 bytes"_qs},
        BackCase{
            "LineBreakInAName",
            FareBytes().count(2).record(QByteArray("A\r\nB"), 1).record(QByteArray("C"), 2).bytes(),
            u"record 1 (A\\x0d\\x0aB): a line break in the name"_qs}),
    [](const testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

}  // namespace

TEST(FareCsv, ReplacedNamesAreNamedInWarnings) {
    // The byte 0x81 opens a two-byte character that never comes, so it is replaced. The conversion
    // still succeeds, but the original byte cannot be had back from the CSV, hence the warning.
    // The row ends after the ticket number, as columns that are all zero are not written.
    const fares::FareConversion conversion = ConvertFareFileToCsv(
        FareBytes().count(2).record(QByteArray("A"), 1).record(QByteArray("B\x81"), 2).bytes());
    ASSERT_TRUE(conversion.ok());
    EXPECT_TRUE(conversion.Bytes.endsWith("B・,2\n"));
    EXPECT_EQ(conversion.Warnings,
              QStringList{u"record 2 (B・): bytes that are not Shift_JIS were written as ・"_qs});
}
