/*
 * Tests setting a route, stepping along it and clearing the display, and checks that board, tape
 * and panel agree. Each test writes fare files into a temporary folder, sets a route through the
 * drive or the panel's buttons, then reads the fare cells and the route state. The generated
 * routes make the expected fares easy to work out: stop k holds 10 k + c in columns c = 1 to 3 and
 * 0 after that, so cell 3 at stop 4 shows 43. Cells below the start section show 0.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "FakeClock.h"
#include "FareBytes.h"
#include "StartedProgram.h"
#include "announce/AnnouncementFileWriter.h"
#include "board/DigitCell.h"
#include "control/AttachedTape.h"
#include "control/PanelWidgets.h"
#include "control/RouteEntry.h"
#include "desktop/GroupFrame.h"
#include "fares/FareFileReader.h"
#include "host/Failure.h"
#include "stopname/StopNameDisplay.h"

namespace {

class RouteSet : public StartedProgram {
  protected:
    void SetUp() override {
        // Set before the program starts, so that it never sees another time. Day 9 and month 4
        // differ, which lets the date check tell their order.
        clock.time = QDateTime(QDate(2009, 4, 9), QTime(10, 0));
        StartedProgram::SetUp();
        options().FareDataFolder = folder.path();
    }

    FakeClock clock;

    void writeRoute(const QString& route, const QByteArray& bytes) {
        QFile file(folder.filePath(route + QStringLiteral(".hy3")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The newest message, or an empty string if none was shown; back() on an empty list is
    // undefined.
    QString lastMessage() const {
        return modal.messages.empty() ? QString() : modal.messages.back().text;
    }

    QTemporaryDir folder;
};

const QString NoData = QStringLiteral("指定した系統のデータがありません...");
const QString SectionTooLarge = QStringLiteral(
    "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");

}  // namespace

// The step buttons and display clear take clicks from the first route set on; a refused one
// leaves them as they were.
TEST_F(RouteSet, StepAndClearTakeClicksOnceARouteIsSet) {
    // There is no 1.hy3 yet, so this set is refused; the same call succeeds once the file is
    // written.
    panel().drive().setRoute(u"1"_qs, u"1"_qs);
    EXPECT_FALSE(panel().stepButton(1).isEnabled());
    EXPECT_FALSE(panel().displayClearButton().isEnabled());
    writeRoute(u"1"_qs, FareBytes::route(4));
    panel().drive().setRoute(u"1"_qs, u"1"_qs);
    EXPECT_TRUE(panel().stepButton(0).isEnabled());
    EXPECT_TRUE(panel().stepButton(1).isEnabled());
    EXPECT_TRUE(panel().displayClearButton().isEnabled());
}

TEST_F(RouteSet, FailureLeavesEarlierRouteInPlace) {
    writeRoute(u"1"_qs, FareBytes::route(4));
    panel().drive().setRoute(u"1"_qs, u"1"_qs);
    ASSERT_TRUE(modal.messages.empty());
    // No file was written for route 2.
    panel().drive().setRoute(u"2"_qs, u"1"_qs);
    EXPECT_EQ(lastMessage(), NoData);
    EXPECT_EQ(panel().drive().table().Slot(1).StopName, u"停留所1"_qs);
    EXPECT_TRUE(panel().stepButton(1).isEnabled());
}

// Route 3 driven to its 4th stop, then route 5 keyed with a section it refuses: the board,
// the tape and the panel stay on route 3, and stepping back shows route 3's stop 3 whole.
TEST_F(RouteSet, RefusedRouteLeavesTheRouteInUseOnBoardTapeAndPanel) {
    // Announcement files are found by route number as well, 3tp.csv next to 3.hy3.
    options().AnnounceDataFolder = folder.path();
    writeRoute(u"3"_qs, FareBytes::route(6));
    FareBytes route5;
    route5.count(5);
    for (qint16 k = 1; k <= 5; ++k)
        route5.record(QStringLiteral("五番%1").arg(k), k, {500, 500, 500});
    // A valid file of five stops, so only the section can cause the refusal. Its fares of 500 and
    // its own stop names would stand out wherever route 5 leaked through.
    writeRoute(u"5"_qs, route5.bytes());
    const auto writeTape = [&](const QString& route, const QString& text) {
        QFile file(folder.filePath(route + u"tp.csv"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(announce::EncodeAnnouncementFile({{text, 0, 0}}));
    };
    writeTape(u"3"_qs, u"三番の放送"_qs);
    writeTape(u"5"_qs, u"五番の放送"_qs);
    const auto key = [&](std::initializer_list<int> keys) {
        for (int k : keys)
            panel().keypadKey(k).click();
    };
    // Route key, route, section key, section; the reset button then sets what was keyed.
    key({RouteEntry::RouteKey, 3, RouteEntry::SectionKey, 1});
    panel().resetButton(1).click();
    for (int i = 0; i < 3; ++i)
        panel().stepButton(1).click();
    ASSERT_EQ(panel().drive().route().CurrentStop, 4);
    // Cell and stop name are kept from before the refused set, to be compared after it.
    const QVariant cell3 = board().fareCell(3).Value();
    const QImage stopName = board().stopNameDisplay().textSurface();

    // Section 7 is beyond the five stops. The keypad accepts it, and the refusal comes only with
    // the reset button.
    key({RouteEntry::RouteKey, 5, RouteEntry::SectionKey, 7});
    panel().resetButton(1).click();
    EXPECT_EQ(lastMessage(), SectionTooLarge);
    // The displays had shown 5 and 7 and must return to the route in use.
    EXPECT_EQ(panel().keypadDisplay(0).text(), u"3"_qs);
    EXPECT_EQ(panel().keypadDisplay(2).text(), u"1"_qs);
    EXPECT_EQ(cell3, QVariant(43));
    EXPECT_EQ(board().fareCell(3).Value(), cell3);
    EXPECT_EQ(board().stopNameDisplay().textSurface(), stopName);
    EXPECT_EQ(control::Tape().Entry(1).Text, u"三番の放送"_qs);
    const RouteState& route = panel().drive().route();
    EXPECT_EQ(route.RouteText, u"3"_qs);
    EXPECT_EQ(route.StartSection, 1);
    EXPECT_EQ(route.StopCount, 6);
    EXPECT_EQ(route.CurrentStop, 4);

    // Stepping reads the table again, so a table partly overwritten by route 5 would show here:
    // stop 3 must give 10 x 3 + 3 = 33, not 500.
    panel().stepButton(0).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 3);
    EXPECT_EQ(panel().drive().table().Slot(3).StopName, u"停留所3"_qs);
    EXPECT_EQ(board().fareCell(3).Value(), QVariant(33));
    // Digits keyed after the refusal continue from the route in use.
    key({4});
    // The 4 is added to the restored section 1. That 14 exceeds the route's six stops does not
    // matter yet, as the section is checked when the route is set.
    EXPECT_EQ(panel().keypadDisplay(2).text(), u"14"_qs);
}

TEST_F(RouteSet, LampTestPausesThenShowsTheStartStop) {
    writeRoute(u"12"_qs, FareBytes::route(10));
    bool allLit = true;
    // Runs inside the pause of the lamp test, while setRoute is still busy; afterwards the cells
    // already show fares.
    waits.onSleep = [&](int) {
        for (int cell = 1; cell <= 32; ++cell) {
            allLit &= board().fareCell(cell).Value() == QVariant(u"8888"_qs);
        }
    };
    options().TicketDateModeFlags = {-1, 0, 0};
    // The leading zeros are dropped, as the file is 12.hy3.
    panel().drive().setRoute(u"00012"_qs, u"2"_qs);
    // Also proves that the hook ran: allLit starts as true and would stay so without a pause.
    EXPECT_EQ(waits.sleeps, std::vector<int>{3000});
    EXPECT_TRUE(allLit);
    // Stop 2 from cell 2 upwards; cell 1 keeps the 0 of the lamp test's end.
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(0));
    // Stop 2 gives 22 and 23 in cells 2 and 3; cell 4 is 0 because the record has only three
    // fares.
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(22));
    EXPECT_EQ(board().fareCell(3).Value(), QVariant(23));
    EXPECT_EQ(board().fareCell(4).Value(), QVariant(0));
    EXPECT_EQ(panel().drive().routeSetDate(), u"04-09-2009"_qs);
}

// Starts each test at stop 2 of a four-stop route with start section 2, so that there is room to
// step both ways and cell 1 stays at 0.
class Stepping : public RouteSet {
  protected:
    void SetUp() override {
        RouteSet::SetUp();
        writeRoute(u"3"_qs, FareBytes::route(4));
        panel().drive().setRoute(u"3"_qs, u"2"_qs);
    }
    int current() { return panel().drive().route().CurrentStop; }
};

TEST_F(Stepping, StopsAtBothEndsWithoutRedisplay) {
    panel().stepButton(1).click();
    panel().stepButton(1).click();
    EXPECT_EQ(current(), 4);
    // A mark no fare can produce. A redisplay would overwrite it, so finding it afterwards shows
    // that the click at the end drew nothing.
    board().fareCell(2).setValue(u"--"_qs);
    panel().stepButton(1).click();
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(u"--"_qs));

    for (int i = 0; i < 3; ++i)
        panel().stepButton(0).click();
    EXPECT_EQ(current(), 1);  // below the start section, down to stop 1
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(12));
    // Stop 1 has 11 in column 1, but the start section is still 2 and keeps the cell at 0.
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(0));
    board().fareCell(2).setValue(u"--"_qs);
    panel().stepButton(0).click();
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(u"--"_qs));
}

TEST_F(Stepping, NightFareAppliesFromTheNextDisplay) {
    panel().nightFareSwitch().setChecked(true);
    // The switch alone leaves the shown fare as it is. The next step shows stop 3, whose 32 is
    // doubled to 64.
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(22));
    panel().stepButton(1).click();
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(64));
}

TEST_F(Stepping, ColumnValueFourPlaysNothingYetShowsTheStop) {
    options().StepSound.ByColumnFlags = {0, -1};
    options().StepSound.ColumnPosition = 3;  // column 4 holds 0 in every record
    panel().stepButton(1).click();
    // The 0 in that column must not hold up the step: stop 3 is shown with 10 x 3 + 2 = 32.
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(32));
}

TEST_F(Stepping, DisplayClearLocksExactlyTheListedControls) {
    panel().displayClearButton().click();
    ASSERT_TRUE(panel().displayClearButton().isChecked());
    // In Qt a disabled frame disables the widgets inside it, so locking a frame is enough to lock
    // its keys.
    for (QWidget* locked : std::initializer_list<QWidget*>{
             &panel().entryFrame(0), &panel().entryFrame(1), &panel().stepButton(0),
             &panel().stepButton(1), &panel().tapeGroup(), &panel().scrollFrame()}) {
        EXPECT_FALSE(locked->isEnabled()) << locked->metaObject()->className();
    }
    for (QWidget* open : std::initializer_list<QWidget*>{
             &panel().displayClearButton(), &panel().backlightButton(1), &panel().previewToggle(),
             &panel().optionsButton(), &panel().versionButton()}) {
        EXPECT_TRUE(open->isEnabled());
    }
    EXPECT_FALSE(panel().resetButton(1).isEnabled());
    // A cleared cell holds an empty string, unlike a cell without a fare, which holds 0.
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(QString()));
    EXPECT_FALSE(board().clockTimer().isActive());

    // The button stays down while the display is cleared; this second click releases it.
    panel().displayClearButton().click();
    for (QWidget* released : std::initializer_list<QWidget*>{
             &panel().entryFrame(0), &panel().entryFrame(1), &panel().stepButton(0),
             &panel().stepButton(1), &panel().scrollFrame()}) {
        EXPECT_TRUE(released->isEnabled());
    }
    // Checked apart from the others because the tape controls come back only where speech is
    // available.
    EXPECT_EQ(panel().tapeGroup().isEnabled(), control::SpeechAvailable());
    EXPECT_FALSE(board().clockTimer().isActive());  // this board shows no clock
    // The fares return for the current stop without a new route set.
    EXPECT_EQ(board().fareCell(2).Value(), QVariant(22));
}

#ifdef FAREBOARD_SAMPLES_DIR
// A whole run on the sample city route, driven through the panel's own buttons.
TEST_F(RouteSet, SampleRouteEndToEnd) {
    // The folder comes from the build, and without that definition the test is not compiled.
    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    for (int key : {10, 1, 11, 1})
        panel().keypadKey(key).click();
    EXPECT_EQ(panel().keypadDisplay(0).text(), u"1"_qs);
    panel().resetButton(1).click();
    ASSERT_TRUE(modal.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(waits.sleeps, std::vector<int>{3000});
    const FareTable& table = panel().drive().table();
    EXPECT_FALSE(table.Slot(1).StopName.isEmpty());
    // Expected fares are taken from the loaded table, so the test does not depend on the sample's
    // actual numbers. With start section 1, cell 1 shows a fare too.
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(static_cast<int>(table.Slot(1).Column(1))));

    panel().stepButton(1).click();
    panel().stepButton(1).click();
    panel().stepButton(0).click();
    // Two steps forward and one back: 1, 2, 3, 2.
    EXPECT_EQ(panel().drive().route().CurrentStop, 2);
    for (int cell = 1; cell <= 32; ++cell) {
        EXPECT_EQ(board().fareCell(cell).Value(),
                  QVariant(static_cast<int>(table.Slot(2).Column(cell))));
    }
    panel().displayClearButton().click();
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(QString()));
    panel().displayClearButton().click();
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(static_cast<int>(table.Slot(2).Column(1))));
}
#endif
