/*
 * Tests the window that runs a route by its timetable, inside a started program with a fake clock
 * and fake timers. SetUp writes fare, times and calendar files, sets route 3 and makes the
 * TimetableRunLink, which gives access to the window. Tests open the window from a menu entry,
 * pick a date or speed and press start. Advancing the timers lets the run step the drive, while a
 * step made by the test itself counts as the driver's.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "FakeClock.h"
#include "FakeTimers.h"
#include "FareBytes.h"
#include "StartedProgram.h"
#include "app/TimetableRunLink.h"
#include "timetable/TimetableWindow.h"

namespace {

using drive::TimetableRun;

// The started program on 2026-12-20 09:50 with route 3 of three stops set, its times file
// and calendar beside it.
class TimetableWindowTest : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        clock.time = QDateTime(QDate(2026, 12, 20), QTime(9, 50));
        // Set before the first write(), which takes its folder from this option.
        options().FareDataFolder = folder.path();
        options().AnnounceDataFolder = folder.path();
        write(u"3.hy3"_qs, FareBytes::route(3));
        // T2 stands before T1, so a list in file order would fail the check of sorting by
        // departure. H1 belongs to another service and must appear only on that service's day.
        write(u"3times.csv"_qs,
              "trip_id,service_id,trip_headsign,停留所1,停留所2,停留所3\n"
              "T2,WD,車庫行,10:30:00,10:32:00,10:35:00\n"
              "T1,WD,車庫行,10:00:00,10:02:00,10:05:00\n"
              "H1,HO,車庫行,09:00:00,09:02:00,09:05:00\n");
        // The 20th runs WD and the 21st HO; the 22nd has no row, which gives the tests a day
        // without trips.
        write(u"calendar.csv"_qs, "date,service_id\n2026-12-20,WD\n2026-12-21,HO\n");
        panel().drive().setRoute(u"3"_qs, u"1"_qs);
        ASSERT_TRUE(panel().drive().state().routeSet);
        link = std::make_unique<TimetableRunLink>(board(), panel());
    }
    void TearDown() override {
        // The link was made from the board and the panel, so it goes before the base class tears
        // the program down.
        link.reset();
        StartedProgram::TearDown();
    }

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(QDir(options().FareDataFolder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Valid only while the link exists; a test that resets the link must make a new one before
    // calling this.
    timetable::TimetableWindow& window() { return link->Window(); }
    QStringList trips() {
        QStringList rows;
        for (int i = 0; i < window().TripList().count(); ++i)
            rows << window().TripList().item(i)->text();
        return rows;
    }
    // A std::string in UTF-8 lets googletest print the Japanese text readably when a comparison
    // fails.
    std::string status() { return window().StatusLabel().text().toStdString(); }

    FakeClock clock;
    // Built on the clock, so it must stay declared after it: members are initialised in order of
    // declaration.
    FakeTimers timers{clock};
    std::unique_ptr<TimetableRunLink> link;
};

// Finds the entry by object name among the widget's descendants and gives null when there is none.
QAction* entryOf(QWidget& window) {
    return window.findChild<QAction*>(QStringLiteral("timetableRunEntry"));
}

}  // namespace

TEST_F(TimetableWindowTest, BoardAndPanelOfferItOnTheirMenusAndF6) {
    for (QWidget* shown : std::initializer_list<QWidget*>{&board(), &panel()}) {
        QAction* entry = entryOf(*shown);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), u"自動運行...");
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F6));
        // With ActionsContextMenu Qt builds the menu from the widget's actions(), so an entry that
        // was merely a child would not show there.
        EXPECT_TRUE(shown->actions().contains(entry));
        EXPECT_EQ(shown->contextMenuPolicy(), Qt::ActionsContextMenu);
    }
    entryOf(board())->trigger();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), u"自動運行");
}

TEST_F(TimetableWindowTest, WithoutARouteAsksForOne) {
    // SetUp has already set a route, so the program is destroyed and started afresh to have none.
    // The link to the old windows goes first.
    link.reset();
    ProgramWindows::destroyAll();
    ProgramWindows::board().startUp();
    link = std::make_unique<TimetableRunLink>(board(), panel());
    entryOf(panel())->trigger();
    EXPECT_EQ(window().RouteLabel().text(), u"(未設定)");
    EXPECT_TRUE(trips().isEmpty());
    EXPECT_EQ(status(), "系統を設定してください。");
    window().StartButton().click();
    EXPECT_EQ(window().run().phase(), TimetableRun::Phase::Stopped);
}

TEST_F(TimetableWindowTest, ListsTheDaysTripsOfTheRouteInUseByDeparture) {
    entryOf(panel())->trigger();
    EXPECT_EQ(window().RouteLabel().text().left(1), u"3");
    EXPECT_EQ(window().DateEdit().date(), QDate(2026, 12, 20));
    EXPECT_EQ(trips(), (QStringList{u"10:00:00  車庫行  T1"_qs, u"10:30:00  車庫行  T2"_qs}));
    QStringList speeds;
    for (int i = 0; i < window().SpeedChoice().count(); ++i)
        speeds << window().SpeedChoice().itemText(i);
    EXPECT_EQ(speeds.join(' '), u"1× 2× 5× 10× 30× 60×");
    // Changing the date is enough to refill the list; the window is not opened again.
    window().DateEdit().setDate(QDate(2026, 12, 21));
    EXPECT_EQ(trips(), (QStringList{u"09:00:00  車庫行  H1"_qs}));
    window().DateEdit().setDate(QDate(2026, 12, 22));
    EXPECT_TRUE(trips().isEmpty());
    EXPECT_EQ(status(), "この日に走る便はありません。");
}

// Started, it waits for 10:00 and runs; a step of the driver pauses it and says so; "開始"
// goes on and the last stop ends it.
TEST_F(TimetableWindowTest, RunsTheChosenTripAndSaysWhenTheDriverPausesIt) {
    entryOf(panel())->trigger();
    // The item's data is the speed factor itself, so the choice does not depend on its position in
    // the list.
    window().SpeedChoice().setCurrentIndex(window().SpeedChoice().findData(10));
    window().StartButton().click();
    EXPECT_EQ(window().run().phase(), TimetableRun::Phase::Waiting);
    EXPECT_EQ(status(), "T1 の発車を待っています(10:00:00)。");
    EXPECT_FALSE(window().StartButton().isEnabled());
    // The clock starts at 09:50. One second past T1's departure of 10:00:00 the run has left stop
    // 1, and the drive stands at 2.
    timers.advanceTo(QDateTime(QDate(2026, 12, 20), QTime(10, 0, 1)));
    EXPECT_EQ(panel().drive().state().route.CurrentStop, 2);
    EXPECT_EQ(status(), "T1 を運行中です。");
    panel().drive().stepBack();
    EXPECT_EQ(window().run().phase(), TimetableRun::Phase::Paused);
    EXPECT_EQ(status(),
              "T1 を一時停止中です。「開始」で続けます。\n運転士の操作で一時停止しました。");
    // Back where the run left it, the driver lets it go on.
    panel().drive().stepForward();
    window().StartButton().click();
    // One hour in milliseconds, well past T1's last time of 10:05:00 even at normal speed.
    timers.advance(3600 * 1000);
    EXPECT_EQ(window().run().phase(), TimetableRun::Phase::Stopped);
    EXPECT_EQ(status(), "終点に着きました。");
    EXPECT_EQ(panel().drive().state().route.CurrentStop, 3);
}

// A trip the bus cannot run is refused in the window with the reason, and nothing starts.
TEST_F(TimetableWindowTest, RefusesATripWithoutTimesOrWithOtherStopsSayingWhy) {
    QFile::remove(QDir(folder.path()).filePath(u"3times.csv"_qs));
    entryOf(panel())->trigger();
    EXPECT_TRUE(trips().isEmpty());
    EXPECT_NE(window().StatusLabel().text().indexOf(u"3times.csv: ファイルがありません"_qs), -1)
        << status();

    // Only the second stop differs from the fare file, 中町 against 停留所2, so the refusal must name
    // stop 2, counted from 1.
    write(u"3times.csv"_qs,
          "trip_id,service_id,trip_headsign,停留所1,中町,停留所3\n"
          "T1,WD,車庫行,10:00:00,10:02:00,10:05:00\n");
    // Opening the window again makes it read the times file just written.
    window().Open();
    window().AtOnceCheck().setChecked(true);
    window().StartButton().click();
    EXPECT_EQ(window().run().phase(), TimetableRun::Phase::Stopped);
    EXPECT_EQ(status(),
              "始められません: 2番目の停留所が違います(時刻表「中町」、系統「停留所2」)。");
    // No timer is left waiting, so the refused trip cannot start later.
    EXPECT_EQ(timers.pending(), 0u);
}
