/*
 * Checks the report on a fare file's bytes, which separates errors that keep a route from being
 * set from warnings about oddities that do not. The tests feed it whole, cut and odd files and
 * compare the counts, the truncation flag and the exact messages. The last suite covers how a stop
 * name is made printable for such messages.
 */
#include <gtest/gtest.h>

#include "FareBytes.h"
#include "fares/FareFileCheck.h"
#include "host/ShiftJis.h"

using fares::CheckFareFile;
using fares::FareFileReport;

TEST(FareFileCheck, AGoodFileReportsItsStops) {
    // Count comes from the file's head and CompleteRecords from the records found whole; in a good
    // file they agree.
    const FareFileReport report = CheckFareFile(FareBytes::route(3));
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.Count, 3);
    EXPECT_EQ(report.CompleteRecords, 3);
    EXPECT_FALSE(report.Truncated);
    EXPECT_EQ(report.FirstStop, QStringLiteral("停留所1"));
    EXPECT_EQ(report.LastStop, QStringLiteral("停留所3"));
    EXPECT_TRUE(report.Warnings.isEmpty());
}

TEST(FareFileCheck, FilesNoRouteCanBeSetFromAreBad) {
    const QByteArray two = FareBytes::route(2);
    const struct {
        const char* what;
        QByteArray bytes;
        int complete;
        bool truncated;
        QString error;
    } cases[] = {
        {"one byte", QByteArray(1, '\0'), 0, true,
         QStringLiteral("1 bytes: shorter than the 2-byte record count")},
        {"count 0", FareBytes().count(0).bytes(), 0, false,
         QStringLiteral("no stops: the route set refuses a count of 0")},
        {"count 1", FareBytes::route(1), 1, false,
         QStringLiteral("one stop: no section can be set, a route needs at least 2 stops")},
        {"negative count", FareBytes().count(-3).bytes(), 0, false,
         QStringLiteral("record count -3 is negative: the route set refuses it")},
        {"302 records", FareBytes::route(302), 302, false,
         QStringLiteral("302 stops: the fare table holds 301, the route set fails at record 302")},
        {"cut inside record 2", two.chopped(10), 1, true,
         QStringLiteral("the file ends inside record 2 of 2")},
    };
    // ok() and Truncated are separate: a count of 0, 1, -3 or 302 is an error though no byte is
    // missing. All 302 records are still read, one more than the fare table holds. Taking 10 bytes
    // off the two-stop file leaves record 1 whole and record 2 cut, so one record is complete.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FareFileReport report = CheckFareFile(c.bytes);
        EXPECT_FALSE(report.ok());
        EXPECT_EQ(report.CompleteRecords, c.complete);
        EXPECT_EQ(report.Truncated, c.truncated);
        EXPECT_EQ(report.Errors, QStringList{c.error});
    }
}

TEST(FareFileCheck, OdditiesThatDoNotStopTheRouteSetAreWarnings) {
    // 33000 taken as a signed 16-bit number would be -32536, so record 2 is found only if the
    // length is read as unsigned. The lone 0x81 is half a character, and the three raw bytes lie
    // beyond the two counted records.
    const QByteArray bytes = FareBytes()
                                 .count(2)
                                 .record(QByteArray(33000, 'A'), 1)
                                 .record(QByteArray("B\x81"), 2)
                                 .raw("xyz")
                                 .bytes();
    const FareFileReport report = CheckFareFile(bytes);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.TrailingBytes, 3);
    EXPECT_EQ(
        report.Warnings,
        (QStringList{QStringLiteral("record 1: name length 33000 is above 32767 (read as "
                                    "unsigned)"),
                     QStringLiteral("record 2 (B・): bytes that are not Shift_JIS, shown as ・"),
                     QStringLiteral("3 bytes after the last record are never read")}));
}

namespace {

// bytes is the name as stored in the file, and shown the text expected for it.
struct ShownCase {
    const char* name;
    QByteArray bytes;
    QString shown;
};

void PrintTo(const ShownCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class ShownStopName : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownStopName, IsFitForATerminal) {
    EXPECT_EQ(fares::ShownStopName(GetParam().bytes), GetParam().shown);
}

// Control characters, 0x7f included, come out as visible escapes, so a name cannot move the cursor
// or break the line. 40 characters are kept as they are; a longer name is cut to 40 and followed
// by its full size in bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownStopName,
    testing::Values(ShownCase{"PlainNameAsItIs", ShiftJis::encode(u"市役所前"_qs), u"市役所前"_qs},
                    ShownCase{"ControlCharactersEscaped", "A\x1B[2J\r\nB\x7F",
                              u"A\\x1b[2J\\x0d\\x0aB\\x7f"_qs},
                    ShownCase{"ExactlyTheLimitKept", QByteArray(40, 'x'), QString(40, u'x')},
                    ShownCase{"LongNameCutWithItsLength", QByteArray(40000, 'x'),
                              QString(40, u'x') + u"… (40000 bytes)"_qs}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

}  // namespace
