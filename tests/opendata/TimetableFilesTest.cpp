/*
 * Checks the timetable side of the import: the times file of a route, the calendar of dates, and
 * the trips command that joins the two. The TimetableImport tests run the whole tool on a small
 * feed and then look at the files or query them. The others call the parsers and writers directly
 * with text, or run the tool on a feed with a bad date. The refusal tests look for a fragment of
 * the message, so its wording is part of what they hold fixed.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "FailureCode.h"
#include "FareToolRun.h"
#include "TestFeed.h"
#include "host/Failure.h"
#include "opendata/CalendarFile.h"
#include "opendata/TimesFile.h"

namespace {

using opendata::FeedFiles;

// A route of three stops with a trip after midnight, a stop of a trip without a time, an
// hour of one digit, and calendar_dates that take a weekday out and add two days.
FeedFiles nightFeed() {
    // No fare files are given, so an import of this feed needs --allow-missing-fares. N1 stands
    // first in the feed though it leaves last, which lets the tests see the sorting.
    return {
        {u"routes.txt"_qs, "route_id,route_short_name\nR,5\n"},
        {u"stops.txt"_qs, "stop_id,stop_name\nA,駅前\nB,中町\nC,車庫\n"},
        {u"trips.txt"_qs, "route_id,service_id,trip_id,trip_headsign,direction_id\n"
                          "R,WD,N1,車庫行,0\nR,WD,M1,車庫行,0\nR,SA,S1,車庫行,0\n"},
        {u"stop_times.txt"_qs, "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                               "N1,24:50:00,24:50:00,A,1\nN1,,,B,2\nN1,25:20:00,25:20:00,C,3\n"
                               "M1,08:15:00,08:15:00,A,1\nM1,08:19:00,,B,2\n"
                               "M1,08:30:00,08:30:00,C,3\n"
                               "S1,9:00:00,9:00:00,A,1\nS1,9:10:00,9:10:00,B,2\n"
                               "S1,9:20:00,9:20:00,C,3\n"},
        {u"calendar.txt"_qs,
         "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,"
         "end_date\nWD,1,1,1,1,1,0,0,20270104,20270110\nSA,0,0,0,0,0,1,0,20270104,20270110\n"},
        {u"calendar_dates.txt"_qs,
         "service_id,date,exception_type\nWD,20270106,2\nWD,20270109,1\nSA,20270111,1\n"},
    };
}

// Imports the night feed before each test and leaves the route's number as text in `route`. A
// failed ASSERT in SetUp keeps the test body from running, so the tests may rely on the output
// folder.
class TimetableImport : public FareToolRun {
  protected:
    void SetUp() override {
        ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), nightFeed()));
        ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out"),
                       "--allow-missing-fares"}),
                  FareTool::Success)
            << err.toStdString();
        const QStringList times = QDir(dir.filePath("out")).entryList({"*times.csv"});
        // The three trips make the same stops in the same direction, so they must end up in a
        // single times file.
        ASSERT_EQ(times.size(), 1);
        // What stands before the suffix is the number the trips command takes: 5times.csv gives 5.
        route = times.front().chopped(int(qstrlen("times.csv")));
    }

    QString route;
};

// Rows come in order of time, not of the feed. M1 has only an arrival at 中町, which fills the cell;
// N1 has neither time there, so its cell stays empty. The hour of S1 is padded from 9 to 09.
TEST_F(TimetableImport, WritesEachTripsTimesAsTheFeedGivesThemPastMidnight) {
    EXPECT_EQ(QString::fromUtf8(read("out/" + route + "times.csv")).toStdString(),
              "trip_id,service_id,trip_headsign,駅前,中町,車庫\n"
              "M1,WD,車庫行,08:15:00,08:19:00,08:30:00\n"
              "S1,SA,車庫行,09:00:00,09:10:00,09:20:00\n"
              "N1,WD,車庫行,24:50:00,,25:20:00\n");
}

// 2027-01-04 is a Monday, so WD runs from the 4th to the 8th. The exceptions take out the 6th and
// add Saturday the 9th, which SA has as well. SA also gains the 11th, although its range ends on
// the 10th.
TEST_F(TimetableImport, MergesTheCalendarWithItsAdditionsAndRemovals) {
    EXPECT_EQ(read("out/calendar.csv").toStdString(),
              "date,service_id\n2027-01-04,WD\n2027-01-05,WD\n2027-01-07,WD\n2027-01-08,WD\n"
              "2027-01-09,SA\n2027-01-09,WD\n2027-01-11,SA\n");
}

// The trips of each date, by departure: a trip after midnight belongs to its service day.
TEST_F(TimetableImport, ListsTheTripsOfEachDate) {
    // A date without service is a success with no output, as on the 6th. N1 leaves at 24:50 on the
    // 9th, by the clock already the 10th, yet it is listed under the 9th and the 10th stays empty.
    const std::vector<std::pair<const char*, const char*>> days = {
        {"2027-01-04", "M1\t08:15:00\t車庫行\nN1\t24:50:00\t車庫行\n"},
        {"2027-01-06", ""},
        {"2027-01-09", "M1\t08:15:00\t車庫行\nS1\t09:00:00\t車庫行\nN1\t24:50:00\t車庫行\n"},
        {"2027-01-10", ""},
        {"2027-01-11", "S1\t09:00:00\t車庫行\n"},
    };
    for (const auto& [date, trips] : days) {
        EXPECT_EQ(run({"trips", dir.filePath("out"), route, "--date", date}), FareTool::Success)
            << date << ": " << err.toStdString();
        EXPECT_EQ(out.toStdString(), trips) << date;
    }
}

TEST_F(TimetableImport, TripsRefusesWhatItCannotRead) {
    // A date that does not exist and a route without a times file are errors of the call; a
    // calendar whose content cannot be read is BadData.
    EXPECT_EQ(run({"trips", dir.filePath("out"), route, "--date", "2027-02-30"}),
              FareTool::UsageOrAccess);
    EXPECT_EQ(run({"trips", dir.filePath("out"), "999", "--date", "2027-01-04"}),
              FareTool::UsageOrAccess);
    EXPECT_NE(err.indexOf("999times.csv"), -1) << err.toStdString();
    QFile calendar(dir.filePath("out/calendar.csv"));
    ASSERT_TRUE(calendar.open(QIODevice::WriteOnly));
    calendar.write("date,service_id\n2027-13-01,WD\n");
    calendar.close();
    EXPECT_EQ(run({"trips", dir.filePath("out"), route, "--date", "2027-01-04"}),
              FareTool::BadData);
    EXPECT_NE(err.indexOf("line 2"), -1) << err.toStdString();
}

TEST(FeedTime, ReadsGtfsTimesAndNothingElse) {
    // Hours take one or two digits, minutes exactly two, and the seconds may be left out. 47:59:59
    // is the last time accepted, one second short of 48 hours; " 25:10:30 " is 25 * 3600 + 630
    // once its spaces are dropped.
    const std::vector<std::pair<const char*, int>> cases = {
        {"08:15:00", 8 * 3600 + 15 * 60}, {"8:15:00", 8 * 3600 + 15 * 60},
        {" 25:10:30 ", 25 * 3600 + 630}, {"25:10", 25 * 3600 + 600},
        {"47:59:59", 48 * 3600 - 1},      {"48:00:00", opendata::NoTime},
        {"08:60:00", opendata::NoTime},   {"08:1:00", opendata::NoTime},
        {"123:00:00", opendata::NoTime},  {"8:15:", opendata::NoTime},
        {"", opendata::NoTime},           {"-1:00:00", opendata::NoTime},
        {"08:15:00:00", opendata::NoTime}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(opendata::ParseFeedTime(text), seconds) << text;
    EXPECT_EQ(opendata::FeedTimeText(25 * 3600 + 10 * 60).toStdString(), "25:10:00");
}

TEST(TimesFile, ReadsWhatItWroteAndEditsOfIt) {
    // The comma in a stop's name and the quotes in the headsign make the writer quote and the
    // reader undo it. The missing middle time must come back as NoTime, not as midnight.
    const opendata::RouteTimes times{
        {u"駅前"_qs, u"中町, 北"_qs, u"車庫"_qs},
        {{u"T1"_qs, u"WD"_qs, u"車庫\"行\""_qs, {8 * 3600, opendata::NoTime, 25 * 3600}}}};
    EXPECT_EQ(opendata::ReadTimesFile(opendata::WriteTimesFile(times)), times);
    // A byte order mark, CRLF line ends and 8:00 for 08:00:00 are accepted. The comma at the end
    // of the row leaves an empty last cell, which reads as NoTime.
    const opendata::RouteTimes edited = opendata::ReadTimesFile(
        "\xEF\xBB\xBFtrip_id,service_id,trip_headsign,A,B\r\nT,WD,,8:00,\r\n");
    EXPECT_EQ(edited.Trips.front().Times, (std::vector<int>{8 * 3600, opendata::NoTime}));
}

TEST(TimesFile, RefusesWhatIsNoTimesFileNamingTheLine) {
    // Each fragment names the rule that is broken. 302 stops are one more than allowed, a row of
    // four fields is short of the five in its header, and a trip needs at least one time.
    const std::vector<std::pair<QByteArray, const char*>> cases = {
        {"", "no header"},
        {"trip,service_id,trip_headsign,A,B\n", "line 1"},
        {"trip_id,service_id,trip_headsign,A\n", "2 to 301 stops"},
        {"trip_id,service_id,trip_headsign,A,B\nT,WD,x,08:00\n", "line 2: 4 fields"},
        {"trip_id,service_id,trip_headsign,A,B\nT,WD,x,08:00,8h\n", "line 2: \"8h\""},
        {"trip_id,service_id,trip_headsign,A,B\nT,WD,x,,\n", "line 2: trip \"T\" has no time"},
        {"trip_id,service_id,trip_headsign,A,B\n\"T,WD\n", "line 2"},
        {"trip_id,service_id,trip_headsign" + QByteArray(",S").repeated(302) + "\n",
         "2 to 301 stops"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            opendata::ReadTimesFile(text);
            // Reached only if nothing was thrown; it records the failure and the loop goes on with
            // the next case.
            ADD_FAILURE() << "read: " << text.toStdString();
        } catch (const Failure& failure) {
            EXPECT_NE(failure.description().indexOf(QString::fromUtf8(reason)), -1)
                << failure.description().toStdString();
        }
    }
}

TEST(CalendarFile, RefusesWhatIsNoCalendarNamingTheLine) {
    // The undashed 20270104 is how a feed writes a date, but the calendar file takes only
    // 2027-01-04.
    const std::vector<std::pair<QByteArray, const char*>> cases = {
        {"", "header"},
        {"date,service\n", "header"},
        {"date,service_id\n2027-01-04\n", "line 2: 1 fields"},
        {"date,service_id\n20270104,WD\n", "line 2: \"20270104\""},
        {"date,service_id\n2027-01-04,\n", "line 2: no service_id"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            opendata::ReadCalendarFile(text);
            ADD_FAILURE() << "read: " << text.toStdString();
        } catch (const Failure& failure) {
            EXPECT_NE(failure.description().indexOf(QString::fromUtf8(reason)), -1)
                << failure.description().toStdString();
        }
    }
}

TEST(FeedCalendar, RefusesADateItCannotReadNamingTheFileAndLine) {
    FeedFiles files = nightFeed();
    // The reverse of the calendar file's rule: in a feed the dashed form is the one refused.
    files[u"calendar_dates.txt"_qs] = "service_id,date,exception_type\nWD,2027-01-06,2\n";
    QTemporaryDir dir;
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), files));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // A plain TEST has no FareToolRun members, so the folder and both streams are its own.
    EXPECT_EQ(FareTool::Run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out"),
                             "--allow-missing-fares"},
                            outStream, errStream),
              FareTool::BadData);
    EXPECT_NE(err.indexOf("calendar_dates.txt"), -1) << err.toStdString();
    EXPECT_NE(err.indexOf("2027-01-06"), -1) << err.toStdString();
}

}  // namespace
