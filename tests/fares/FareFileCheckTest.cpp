#include <gtest/gtest.h>

#include "FareBytes.h"
#include "fares/FareFileCheck.h"

using DataIo::CheckFareFile;
using DataIo::FareFileReport;

TEST(FareFileCheck, AGoodFileReportsItsStops) {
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
         QStringLiteral("no records: the route set refuses a count of 0")},
        {"count 1", FareBytes::route(1), 1, false,
         QStringLiteral("one record: no section can be set, a route needs at least 2 stops")},
        {"negative count", FareBytes().count(-3).bytes(), 0, false,
         QStringLiteral("record count -3 is negative: the route set refuses it")},
        {"302 records", FareBytes::route(302), 302, false,
         QStringLiteral(
             "302 records: the fare table holds 301, the route set fails at record 302")},
        {"cut inside record 2", two.chopped(10), 1, true,
         QStringLiteral("the file ends inside record 2 of 2")},
    };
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
    const QByteArray bytes = FareBytes()
                                 .count(2)
                                 .record(QByteArray(33000, 'A'), 1)
                                 .record(QByteArray("B"), 2)
                                 .raw("xyz")
                                 .bytes();
    const FareFileReport report = CheckFareFile(bytes);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.TrailingBytes, 3);
    EXPECT_EQ(report.Warnings,
              (QStringList{QStringLiteral("record 1: name length 33000 is above 32767 (read as "
                                          "unsigned)"),
                           QStringLiteral("3 bytes after the last record are never read")}));
}
