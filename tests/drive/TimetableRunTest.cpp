/*
 * Runs a three-stop trip against a bus on a fake clock and compares the moments at which the bus
 * steps, the tape moves and notices are said. The fixture's signal handlers append to one log,
 * stamping entries from the clock, so order and time are checked together. A test starts a run,
 * lets the timers advance the clock, then looks at the log, the phase, the note or the timers
 * still pending. Further tests disturb the run with the driver's keys, a cleared display or a new
 * route, and cover refused trips and the loading of a day's trips from CSV files.
 */
#include <gtest/gtest.h>

#include "DriveTest.h"
#include "FakeTimers.h"
#include "announce/AnnouncementFileWriter.h"
#include "drive/DayTimetable.h"
#include "drive/TimetableRun.h"

namespace {

using drive::TimetableRun;

// Route 3 of three stops and its tape, run along a trip of 10:00, 10:02 and 10:05, every
// step, "まもなく" and tape entry written down with the moment of the fake clock.
class TimetableRunTest : public DriveTest {
  protected:
    void SetUp() override {
        // The base class goes first, since the drive and the file helper used below are its own.
        // The tape is written before the handlers are connected, so the route set it makes leaves
        // no log entry.
        DriveTest::SetUp();
        writeTape({{u"次は、停留所2です。"_qs, 1, 0}, {u"終点、停留所3です。"_qs, 1, 0}});
        // One minute before the first departure, so a run that waits and one that starts at once
        // give different moments.
        clock.time = QDateTime(day, QTime(9, 59));
        QObject::connect(&run, &TimetableRun::stepped, [this](int stop, qint64 late) {
            log.push_back(moment() + " step " + std::to_string(stop) + " late " +
                          std::to_string(late));
        });
        QObject::connect(&run, &TimetableRun::soonSaid, [this](const QString& text) {
            log.push_back(moment() + " " + text.toStdString());
        });
        // The position is compared with the last one seen, so a change elsewhere in the state adds
        // no entry. The expected logs put the tape before the step of the same moment, so the run
        // has to move the tape before it emits stepped.
        QObject::connect(&drive.model(), &drive::BusModel::changed,
                         [this](const drive::BusState& state, drive::BusParts) {
                             if (state.tape.position != tapePosition) {
                                 tapePosition = state.tape.position;
                                 log.push_back(moment() + " tape " + std::to_string(tapePosition));
                             }
                         });
        QObject::connect(&run, &TimetableRun::changed, [this] {
            if (run.phase() == TimetableRun::Phase::Stopped)
                log.push_back(moment() + " stopped " + run.note().toStdString());
        });
    }

    // The file has to be written before setRoute, whose route set brings the new tape in. The
    // position is then read back, so that a later state change is not mistaken for a tape move.
    void writeTape(const std::vector<TapeEntry>& entries) {
        write(u"3tp.csv"_qs, announce::EncodeAnnouncementFile(entries));
        setRoute(3);
        tapePosition = drive.state().tape.position;
    }

    std::string moment() const { return clock.time.toString(u"HH:mm:ss.zzz"_qs).toStdString(); }

    // Stops and Times run parallel, with times in seconds from midnight of the service day: 36000,
    // 36120 and 36300. The names have to equal those of the route, since start compares them.
    drive::TimetableTrip trip() const {
        return {u"T1"_qs,
                u"停留所3"_qs,
                day,
                {u"停留所1"_qs, u"停留所2"_qs, u"停留所3"_qs},
                {10 * 3600, 10 * 3600 + 120, 10 * 3600 + 300}};
    }

    // The calendar row in AMissingTimesFileIsNamed spells this date out as text, so the two have
    // to change together.
    const QDate day{2026, 12, 20};
    // Advancing the timers also moves the clock that moment() reads.
    FakeTimers timers{clock};
    TimetableRun run{drive};
    std::vector<std::string> log;
    qint32 tapePosition = 0;
};

// speed is how many timetable seconds pass in one second of the clock; atOnce moves the first
// departure to the moment of the start instead of waiting for it.
struct SpeedCase {
    int speed;
    bool atOnce;
    std::vector<std::string> log;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpeedCase; otherwise a failure prints the parameter as raw bytes.
void PrintTo(const SpeedCase& c, std::ostream* out) {
    *out << c.speed << "x" << (c.atOnce ? " at once" : "");
}

class TimetableSpeeds : public TimetableRunTest, public testing::WithParamInterface<SpeedCase> {};

// At each departure a step and the tape's next entry, 30 s of the timetable before each stop
// "まもなく", at the last stop the end: at 1x from the trip's own 10:00, at 60x from now.
TEST_P(TimetableSpeeds, StepsSaysAndPlaysAtTheTimetablesMoments) {
    const SpeedCase& c = GetParam();
    ASSERT_EQ(run.start(trip(), c.speed, c.atOnce).toStdString(), "");
    EXPECT_EQ(run.phase(), c.atOnce ? TimetableRun::Phase::Running : TimetableRun::Phase::Waiting);
    // 11:00 lies past the end of each case, so the log holds whole runs. At 60x at once, 10:02 is
    // 120 s after the departure and comes 2 s after 09:59:00; the notice 30 s earlier is 90 s in
    // and comes after 1.5 s.
    timers.advanceTo(QDateTime(day, QTime(11, 0)));
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Stopped);
    // Two steps from stop 1: arriving at the last stop ends the run without a further step.
    EXPECT_EQ(drive.state().route.CurrentStop, 3);
    EXPECT_EQ(timers.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, TimetableSpeeds,
    testing::Values(SpeedCase{1,
                              false,
                              {"10:00:00.000 tape 1", "10:00:00.000 step 2 late 0",
                               "10:01:30.000 まもなく、停留所2です。", "10:02:00.000 tape 2",
                               "10:02:00.000 step 3 late 0", "10:04:30.000 まもなく、停留所3です。",
                               "10:05:00.000 stopped 終点に着きました。"}},
                    SpeedCase{60,
                              true,
                              {"09:59:00.000 tape 1", "09:59:00.000 step 2 late 0",
                               "09:59:01.500 まもなく、停留所2です。", "09:59:02.000 tape 2",
                               "09:59:02.000 step 3 late 0", "09:59:04.500 まもなく、停留所3です。",
                               "09:59:05.000 stopped 終点に着きました。"}},
                    SpeedCase{60,
                              false,
                              {"10:00:00.000 tape 1", "10:00:00.000 step 2 late 0",
                               "10:00:01.500 まもなく、停留所2です。", "10:00:02.000 tape 2",
                               "10:00:02.000 step 3 late 0", "10:00:04.500 まもなく、停留所3です。",
                               "10:00:05.000 stopped 終点に着きました。"}}),
    [](const testing::TestParamInfo<SpeedCase>& info) {
        // The suffix keeps the two 60x cases apart, since test names have to be unique within a
        // suite.
        return "Speed" + std::to_string(info.param.speed) + (info.param.atOnce ? "AtOnce" : "");
    });

// A trip after midnight runs the night after its service day.
TEST_F(TimetableRunTest, ATripPastMidnightWaitsForTheNightAfterItsDay) {
    drive::TimetableTrip late = trip();
    // Hours count on past 24 from the service day: 24:50, 25:00 and 25:10 are 00:50, 01:00 and
    // 01:10 of the next day.
    late.Times = {24 * 3600 + 50 * 60, 25 * 3600, 25 * 3600 + 600};
    clock.time = QDateTime(day, QTime(23, 0));
    ASSERT_EQ(run.start(late, 1, false).toStdString(), "");
    EXPECT_EQ(run.nextMoment(), QDateTime(day.addDays(1), QTime(0, 50)));
    timers.advanceTo(QDateTime(day.addDays(1), QTime(2, 0)));
    EXPECT_EQ(log.back(), "01:10:00.000 stopped 終点に着きました。");
}

// The tape's own "まもなく" entries are played in place of the spoken one.
TEST_F(TimetableRunTest, PlaysTheTapesOwnSoonEntry) {
    writeTape({{u"次は、停留所2です。"_qs, 1, 0},
               {u"まもなく、停留所2です。"_qs, 0, 0},
               {u"終点、停留所3です。"_qs, 1, 0},
               {u"まもなく終点です。"_qs, 0, 0}});
    // Started at once at 09:59, the trip runs 60 s ahead of its times, so the notice due at
    // 10:01:30 falls at 10:00:30. The tape moves two entries per stop, and no spoken text may
    // appear in the log.
    ASSERT_EQ(run.start(trip(), 1, true).toStdString(), "");
    timers.advance(3600 * 1000);
    EXPECT_EQ(log, (std::vector<std::string>{"09:59:00.000 tape 1", "09:59:00.000 step 2 late 0",
                                             "10:00:30.000 tape 2", "10:01:00.000 tape 3",
                                             "10:01:00.000 step 3 late 0", "10:03:30.000 tape 4",
                                             "10:04:00.000 stopped 終点に着きました。"}));
}

// A step or a tape move of the driver's own pauses the run, which then waits for the driver;
// resumed, it goes on later by the pause.
TEST_F(TimetableRunTest, TheDriversOwnKeyPausesTheRun) {
    ASSERT_EQ(run.start(trip(), 1, true).toStdString(), "");
    timers.advance(10 * 1000);
    // The run has already moved the tape to 1 itself without pausing, so it has to tell its own
    // moves from the driver's.
    drive.tapeForward();
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Paused);
    EXPECT_EQ(run.note().toStdString(), "運転士の操作で一時停止しました。");
    timers.advance(600 * 1000);
    EXPECT_EQ(log, (std::vector<std::string>{"09:59:00.000 tape 1", "09:59:00.000 step 2 late 0",
                                             "09:59:10.000 tape 2"}));
    EXPECT_EQ(timers.pending(), 0u);
    // The next moment was 10:00:30 by the clock. The pause from 09:59:10 to 10:09:10 moves it by
    // 600 s to 10:10:30.
    run.resume();
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Running);
    // 10:00:30 of the trip's time, 610 s later.
    EXPECT_EQ(run.nextMoment(), QDateTime(day, QTime(10, 10, 30)));
    run.stop();
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Stopped);
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimetableRunTest, AStepOfTheDriverWhileWaitingPausesToo) {
    ASSERT_EQ(run.start(trip(), 10, false).toStdString(), "");
    drive.stepForward();
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Paused);
    // The hour covers the 10:00 departure; a run still active would have stepped the bus on from
    // stop 2.
    timers.advance(3600 * 1000);
    EXPECT_EQ(drive.state().route.CurrentStop, 2);
}

// A blank board pauses the run until it shows again; another route set ends it.
TEST_F(TimetableRunTest, DisplayClearPausesAndARouteSetEndsTheRun) {
    ASSERT_EQ(run.start(trip(), 1, true).toStdString(), "");
    drive.setDisplayCleared(true);
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Paused);
    EXPECT_EQ(run.note().toStdString(), "表示消去の間は一時停止します。");
    // While the display is cleared, resume leaves the run paused; the same call works once the
    // board shows again.
    run.resume();
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Paused);
    drive.setDisplayCleared(false);
    run.resume();
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Running);
    // The fare file has to exist before the route is set. Route 4 has three stops as well, so it
    // is the new route set that ends the run, not a different stop count.
    write(u"4.hy3"_qs, FareBytes::route(3));
    drive.setRoute(u"4"_qs, u"1"_qs);
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Stopped);
    EXPECT_EQ(run.note().toStdString(), "系統が設定し直されたので停止しました。");
    EXPECT_EQ(timers.pending(), 0u);
}

// Each trip the bus cannot run is refused, saying why, and leaves the bus as it was.
TEST_F(TimetableRunTest, RefusesATripTheBusCannotRunSayingWhy) {
    drive::TimetableTrip fewer = trip();
    // Stops and Times are shortened together, so the refusal concerns the route's stop count and
    // not two lists of unequal length.
    fewer.Stops.removeLast();
    fewer.Times.pop_back();
    drive::TimetableTrip renamed = trip();
    renamed.Stops[1] = u"中町"_qs;
    const std::vector<std::pair<drive::TimetableTrip, std::string>> cases = {
        {fewer, "時刻表の停留所の数(2)が系統の停留所の数(3)と違います。"},
        {renamed, "2番目の停留所が違います(時刻表「中町」、系統「停留所2」)。"},
    };
    for (const auto& [refused, reason] : cases)
        EXPECT_EQ(run.start(refused, 1, true).toStdString(), reason);
    // One second past the departure is already too late for a run that waits for it.
    clock.time = QDateTime(day, QTime(10, 0, 1));
    EXPECT_EQ(run.start(trip(), 1, false).toStdString(),
              "発車時刻(10:00:00)を過ぎています。「すぐに開始」で始められます。");
    // The bus now stands at stop 2, which rules out even a start at once.
    drive.stepForward();
    EXPECT_EQ(run.start(trip(), 1, true).toStdString(),
              "始発の停留所を表示してから始めてください。");
    EXPECT_EQ(run.phase(), TimetableRun::Phase::Stopped);
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimetableRunTest, RefusesWithoutARouteSet) {
    // The fixture's own drive already has route 3, so a second one is built from the same options.
    // The tape is declared first and so outlives the drive that is given it.
    drive::TapePlayer otherTape{options};
    drive::BusDrive fresh{options, otherTape};
    TimetableRun other{fresh};
    EXPECT_EQ(other.start(trip(), 1, true).toStdString(), "系統が設定されていません。");
}

TEST_F(TimetableRunTest, AMissingTimesFileIsNamed) {
    const drive::DayTimetable none = drive::LoadDayTimetable(folder.path(), u"3"_qs, day);
    EXPECT_TRUE(none.Trips.empty());
    EXPECT_NE(none.Refusal.indexOf(u"3times.csv: ファイルがありません"_qs), -1)
        << none.Refusal.toStdString();
    write(u"3times.csv"_qs,
          "trip_id,service_id,trip_headsign,停留所1,停留所2,停留所3\n"
          "T2,WD,,10:30:00,,10:40:00\nT1,WD,,10:00:00,10:02:00,10:05:00\nT3,SU,,09:00:00,,\n");
    write(u"calendar.csv"_qs, "date,service_id\n2026-12-20,WD\n");
    // The date maps to WD alone, so T3 drops out. T1 comes first although the file lists T2 before
    // it. T2's blank second time becomes 10:35, midway between 10:30 and 10:40.
    const drive::DayTimetable day20 = drive::LoadDayTimetable(folder.path(), u"3"_qs, day);
    EXPECT_EQ(day20.Refusal.toStdString(), "");
    ASSERT_EQ(day20.Trips.size(), 2u);
    EXPECT_EQ(day20.Trips[0].TripId.toStdString(), "T1");
    // A stop without a time lies between the stops around it.
    EXPECT_EQ(drive::TripOf(day20.Route, day20.Trips[1], day).Times,
              (std::vector<int>{10 * 3600 + 1800, 10 * 3600 + 2100, 10 * 3600 + 2400}));
}

}  // namespace
