#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "FareToolRun.h"
#include "TestFeed.h"
#include "opendata/GtfsImport.h"
#include "opendata/RouteList.h"

namespace {

using opendata::FeedFiles;
using opendata::FeedImport;

std::vector<int> numbersOf(const FeedImport& imported) {
    std::vector<int> numbers;
    for (const opendata::ImportedRoute& route : imported.Routes)
        numbers.push_back(route.Number);
    return numbers;
}

// Route 10 of two route_ids, one per direction; the way back's short turn comes first in the
// feed, but fewer trips make it than the whole run.
FeedFiles twoRouteIdsOneName() {
    // The fare rule leaves route and zones blank and so fits any route, which matters because OUT
    // and BACK replace LineFeed's route R.
    FeedFiles files = TestFeed::LineFeed({"A", "B", "C"}, "F100,,,,\n");
    files[u"routes.txt"_qs] = "route_id,route_short_name\nOUT,10\nBACK,10\n";
    files[u"trips.txt"_qs] =
        "route_id,trip_id,direction_id\nBACK,B0,1\nOUT,T,0\nBACK,B1,1\nBACK,B2,1\n";
    // B0 runs from S3 to S2 only, while B1 and B2 both run from S3 to S1, so the whole run wins by
    // two trips to one.
    files[u"stop_times.txt"_qs] =
        "trip_id,stop_id,stop_sequence\nT,S1,1\nT,S2,2\nT,S3,3\n"
        "B0,S3,1\nB0,S2,2\nB1,S3,1\nB1,S2,2\nB1,S1,3\nB2,S3,1\nB2,S2,2\nB2,S1,3\n";
    return files;
}

TEST(RouteTable, EachDirectionsMainPatternKeepsItsNamesNumber) {
    const FeedImport imported = opendata::ImportFeed(twoRouteIdsOneName());
    ASSERT_EQ(numbersOf(imported), (std::vector<int>{10, 50010, 50011}));
    EXPECT_EQ(imported.Routes[1].RouteId, u"BACK"_qs);
    EXPECT_EQ(imported.Routes[1].Stops.size(), 3u);  // the run of two trips
    EXPECT_EQ(imported.Routes[2].Stops.size(), 2u);  // the short turn
}

TEST(RouteTable, AShortTurnTripRenumbersNoOtherRoute) {
    FeedFiles files = TestFeed::Files();
    const std::vector<int> before = numbersOf(opendata::ImportFeed(files));
    files[u"trips.txt"_qs].replace("R10,WD,T1,", "R10,WD,T0,病院前,0\nR10,WD,T1,");
    files[u"stop_times.txt"_qs] += "T0,07:00:00,07:00:00,S1,1\nT0,07:01:00,07:01:00,S2,2\n";
    const FeedImport after = opendata::ImportFeed(files);
    EXPECT_EQ(before, (std::vector<int>{1, 2, 10, 50010}));
    EXPECT_EQ(numbersOf(after), (std::vector<int>{1, 2, 10, 11, 50010}));
    EXPECT_EQ(after.Routes[3].Stops.size(), 2u);
}

// The rows of every file after its header, the other way round.
FeedFiles reversedRows(const FeedFiles& files) {
    FeedFiles reversed;
    for (const auto& [name, bytes] : files) {
        QList<QByteArray> lines = bytes.split('\n');
        while (!lines.isEmpty() && lines.back().isEmpty())
            lines.pop_back();
        std::reverse(lines.begin() + 1, lines.end());
        reversed[name] = lines.join('\n') + '\n';
    }
    return reversed;
}

// The test feed with two short turns of route 10, a route 急行 whose trips show two headsigns
// as often, and a route 快速 of a name that is no number either.
FeedFiles feedOfManyChoices() {
    FeedFiles files = TestFeed::Files();
    files[u"routes.txt"_qs] += "RX,A1,急行,急行線,3\nRQ,A1,快速,快速線,3\n";
    files[u"trips.txt"_qs] +=
        "R10,WD,T5,市役所前,0\nR10,WD,T6,本町,0\nRX,WD,X1,市役所経由,0\nRX,WD,X2,市役所,0\n"
        "RQ,WD,Q1,病院前,0\n";
    files[u"stop_times.txt"_qs] +=
        "T5,07:00:00,07:00:00,S2,1\nT5,07:01:00,07:01:00,S3,2\n"
        "T6,07:00:00,07:00:00,S1,1\nT6,07:01:00,07:01:00,S2,2\n"
        "X1,07:00:00,07:00:00,S1,1\nX1,07:01:00,07:01:00,S3,2\n"
        "X2,08:00:00,08:00:00,S1,1\nX2,08:01:00,08:01:00,S3,2\n"
        "Q1,07:00:00,07:00:00,S1,1\nQ1,07:01:00,07:01:00,S4,2\n";
    files[u"fare_rules.txt"_qs] += "F220,RX,,,\nF220,RQ,,,\n";
    return files;
}

TEST(RouteTable, DependsOnTheFeedsContentNotOnTheOrderOfItsRows) {
    const FeedFiles files = feedOfManyChoices();
    const FeedImport imported = opendata::ImportFeed(files);
    EXPECT_EQ(numbersOf(imported), (std::vector<int>{1, 2, 3, 4, 10, 11, 12, 50010}));
    const QString table = opendata::WriteRouteList(imported.Routes);
    EXPECT_TRUE(table.contains(u"\n3,RX,急行,急行線,駅前,市役所前,市役所,"_qs))
        << table.toStdString();
    EXPECT_EQ(opendata::WriteRouteList(opendata::ImportFeed(reversedRows(files)).Routes), table);
}

// What the next import knows a run by reads back from the table as it was written, whatever
// columns a user added or moved since.
TEST(RouteTable, ReadsBackWhatItListsOfEachRun) {
    const FeedImport imported = opendata::ImportFeed(feedOfManyChoices());
    std::vector<opendata::ListedRoute> written;
    for (const opendata::ImportedRoute& route : imported.Routes)
        written.push_back(opendata::ListedRouteOf(route));
    const QString table = opendata::WriteRouteList(imported.Routes);
    EXPECT_EQ(opendata::ReadListedRoutes(table.toUtf8()), written);
    EXPECT_EQ(written.at(0).Part, u"1/2"_qs);

    const std::vector<opendata::ListedRoute> edited = opendata::ReadListedRoutes(
        "note,part,route,first_stop\nmine,2/2,7,駅前\nno number,,x,本町\n");
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], (opendata::ListedRoute{7, {}, {}, u"駅前"_qs, {}, {}, {}, {}, u"2/2"_qs}));
}

// Importing into a folder of an earlier import keeps the numbers it gave: a driver keys the
// number learnt last month. A short turn that goes frees no number for another run.
TEST_F(FareToolRun, ReimportKeepsTheNumbersOfTheRunsStillInTheFeed) {
    FeedFiles files = feedOfManyChoices();
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), files));
    ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out")}), FareTool::Success)
        << err.toStdString();
    const QString before = QString::fromUtf8(read(u"out/routes.csv"_qs));
    ASSERT_TRUE(before.contains(u"\n11,R10,10,駅前線,駅前,\"本町,一丁目\",本町,2,1,"_qs))
        << before.toStdString();
    ASSERT_TRUE(before.contains(u"\n12,R10,10,駅前線,\"本町,一丁目\",市役所前,"_qs));

    // The short turn 11 goes, a stop comes on the way of 急行, a short turn back is new.
    files[u"trips.txt"_qs].replace("R10,WD,T6,本町,0\n", "R10,WD,T7,本町,1\n");
    files[u"stop_times.txt"_qs]
        .replace("T6,07:00:00,07:00:00,S1,1\n", "T7,07:00:00,07:00:00,S1,2\n")
        .replace("T6,07:01:00,07:01:00,S2,2\n", "T7,07:01:00,07:01:00,S2,1\n")
        .replace("X1,07:01:00,07:01:00,S3,2\n",
                 "X1,07:01:00,07:01:00,S2,2\n"
                 "X1,07:02:00,07:02:00,S3,3\n");
    files[u"stop_times.txt"_qs].replace("X2,08:01:00,08:01:00,S3,2\n",
                                        "X2,08:01:00,08:01:00,S2,2\nX2,08:02:00,08:02:00,S3,3\n");
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), files));
    ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out")}), FareTool::Success)
        << err.toStdString();
    const QString after = QString::fromUtf8(read(u"out/routes.csv"_qs));
    for (const QString& line : before.split(u'\n')) {
        if (!line.startsWith(u"11,"_qs) && !line.startsWith(u"3,"_qs)) {
            EXPECT_TRUE(after.contains(line)) << line.toStdString();
        }
    }
    EXPECT_TRUE(after.contains(u"\n3,RX,急行,急行線,駅前,市役所前,市役所,3,2,"_qs))
        << after.toStdString();
    EXPECT_TRUE(after.contains(u"\n50011,R10,10,駅前線,\"本町,一丁目\",駅前,本町,2,1,"_qs))
        << after.toStdString();
    EXPECT_FALSE(after.contains(u"\n11,"_qs));
    EXPECT_TRUE(
        out.contains(u"\nroute 11 of the last import (R10 駅前 - 本町,一丁目) is no longer in "
                     u"the feed: no other route took its number\n"_qs))
        << out.toStdString();
}

// A table that cannot be read would leave the numbers to chance: nothing is written.
TEST_F(FareToolRun, AnUnreadableTableOfTheLastImportStopsTheImport) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("out")));
    QFile table(dir.filePath("out/routes.csv"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("route,short_name\n1,\"open\n");
    table.close();
    EXPECT_EQ(run({"gtfs", TestFeed::Folder(), "--out", dir.filePath("out")}), FareTool::BadData);
    EXPECT_TRUE(err.startsWith(table.fileName() + u": 系統の一覧の "_qs)) << err.toStdString();
    EXPECT_TRUE(
        err.endsWith(u"\nthe route numbers of the last import cannot be kept: move the "
                     u"file away to number the routes afresh\n"_qs))
        << err.toStdString();
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files), QStringList{u"routes.csv"_qs});
}

TEST(RouteTable, HeadsignOfTheLastStopThatGivesOneWhereTheTripHasNone) {
    const struct {
        const char* stopTimes;
        const char16_t* headsign;
    } cases[] = {
        {"T,S3,3,市役所\nT,S1,1,駅前経由市役所\nT,S2,2,市役所\n", u"市役所"},
        // The terminal shows no sign of its own.
        {"T,S1,1,駅前経由市役所\nT,S2,2,市役所\nT,S3,3,\n", u"市役所"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopTimes);
        FeedFiles files = TestFeed::LineFeed({"A", "B", "C"}, "F100,,,,\n");
        files[u"trips.txt"_qs] = "route_id,trip_id,trip_headsign\nR,T,\n";
        files[u"stop_times.txt"_qs] =
            QByteArray("trip_id,stop_id,stop_sequence,stop_headsign\n") + c.stopTimes;
        EXPECT_EQ(opendata::ImportFeed(files).Routes.at(0).Headsign,
                  QString::fromUtf16(c.headsign));
    }
}

// Two runs of one route and way over stops of the same names and zones (another pole of the
// first stop) write the same files: one row, not the same row twice.
TEST(RouteTable, RunsOfOneRouteAndWayWithTheSameFilesAreOneRow) {
    FeedFiles files = TestFeed::LineFeed({"A", "B"}, "F100,,,,\n");
    files[u"stops.txt"_qs] += "S1B,停留所1,A\n";
    files[u"trips.txt"_qs] += "R,U\n";
    files[u"stop_times.txt"_qs] += "U,S1B,1\nU,S2,2\n";
    const FeedImport imported = opendata::ImportFeed(files);
    ASSERT_EQ(imported.Routes.size(), 1u);
    EXPECT_TRUE(imported.Routes[0].SharedWith.isEmpty());
    const QStringList rows = opendata::WriteRouteList(imported.Routes).split(u'\n');
    EXPECT_EQ(rows.size(), 3);  // the header, the row and the end
}

// Two route_ids of the same stops and fares write the same files: once, under one number.
TEST_F(FareToolRun, IdenticalPatternsShareTheirFilesAndDroppedRoutesAreNamed) {
    FeedFiles files = TestFeed::LineFeed({"A", "B"}, "F100,,,,\n");
    files[u"routes.txt"_qs] = "route_id,route_short_name\nR,5\nCOPY,急行\nEMPTY,6\nALONE,7\n";
    files[u"trips.txt"_qs] = "route_id,trip_id\nR,T\nCOPY,C\nEMPTY,E\nALONE,A\n";
    files[u"stop_times.txt"_qs] += "C,S1,1\nC,S2,2\nA,S1,1\n";
    const QString feed = dir.filePath(u"feed"_qs);
    ASSERT_TRUE(QDir().mkpath(feed));
    for (const auto& [name, bytes] : files) {
        QFile file(QDir(feed).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_EQ(run({"gtfs", feed, "--out", dir.filePath(u"out"_qs)}), FareTool::Success)
        << err.toStdString();
    const QStringList rows = QString::fromUtf8(read(u"out/routes.csv"_qs)).split(u'\n');
    ASSERT_EQ(rows.size(), 4);  // header, two rows, the end
    EXPECT_TRUE(rows[1].startsWith(u"5,R,5,")) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].endsWith(u",COPY")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith(u"5,COPY,急行,")) << rows[2].toStdString();
    EXPECT_TRUE(rows[2].endsWith(u",R")) << rows[2].toStdString();
    EXPECT_EQ(QDir(dir.filePath(u"out"_qs)).entryList(QDir::Files),
              (QStringList{u"5.hy3"_qs, u"5times.csv"_qs, u"5tp.csv"_qs, u"calendar.csv"_qs,
                           u"routes.csv"_qs}));
    EXPECT_TRUE(out.contains(u"wrote 1 routes"_qs)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"\n1 rows share the files of another row: see shared_with\n"_qs));
    EXPECT_TRUE(out.contains(u"\ndropped routes without trips: EMPTY\n"_qs)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"\ndropped routes whose trips make a single stop: ALONE\n"_qs));
}

}  // namespace
