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
#include "board/H_Degit.h"
#include "control/PanelWidgets.h"
#include "control/RouteEntry.h"
#include "control/mdlH_Tape.h"
#include "fares/FareFileReader.h"
#include "host/Failure.h"
#include "host/GroupFrame.h"
#include "stopname/ChimeiCtl_A.h"

namespace {

class RouteSet : public StartedProgram {
  protected:
    void SetUp() override {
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

    QString lastMessage() const {
        return modal.messages.empty() ? QString() : modal.messages.back().text;
    }

    QTemporaryDir folder;
};

const QString NoData = QStringLiteral("指定した系統のデータがありません...");
const QString CountZero =
    QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
const QString SectionTooLarge = QStringLiteral(
    "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");

}  // namespace

// Each way a route set ends: the message it shows and the state it leaves. A refused route
// set takes nothing of the new route: the state stays that of a program with no route set.
TEST_F(RouteSet, OutcomesAgainstMessageAndState) {
    struct Case {
        const char* name;
        QByteArray file;  // none: the file is missing
        QString section;
        QString message;  // empty: the route set succeeds
        qint16 stopCount;
        qint16 currentStop;
        QString reason;  // the details' reason; empty: no details
    };
    QByteArray truncated = FareBytes::route(3);
    truncated.chop(10);
    // A 302nd record that is cut off is never read: the table is full before it.
    QByteArray cutAfter301 = FareBytes::route(302);
    cutAfter301.chop(10);
    // Five good records and then zeros up to one byte more than 301 records with names of
    // 65,535 bytes can take: no route the table holds is this large.
    QByteArray largerThanAnyRoute = FareBytes::route(5);
    largerThanAnyRoute.resize(2 + 301 * (2 + 65535 + 302) + 1, '\0');
    const QString missing = Failure::describe(Failure::FileNotFound);
    const QString tooMany = Failure::describe(Failure::IndexOutOfRange);
    const QString cutShort = DataIo::TruncatedFareDataDescription();
    const Case cases[] = {
        {"missing file", {}, u"1"_qs, NoData, 0, 1, missing},
        {"count 0", FareBytes().count(0).bytes(), u"1"_qs, CountZero, 0, 1,
         u"データの数が0です"_qs},
        {"one record", FareBytes::route(1), u"1"_qs, SectionTooLarge, 0, 1, {}},
        {"section N - 1", FareBytes::route(5), u"4"_qs, {}, 5, 4, {}},
        {"section N", FareBytes::route(5), u"5"_qs, SectionTooLarge, 0, 1, {}},
        {"negative count", FareBytes().count(-3).bytes(), u"1"_qs, SectionTooLarge, 0, 1, {}},
        {"301 records", FareBytes::route(301), u"300"_qs, {}, 301, 300, {}},
        {"302 records", FareBytes::route(302), u"2"_qs, tooMany, 0, 1, tooMany},
        {"302nd record cut off", cutAfter301, u"2"_qs, tooMany, 0, 1, tooMany},
        {"larger than any route", largerThanAnyRoute, u"2"_qs, tooMany, 0, 1, tooMany},
        {"truncated", truncated, u"1"_qs, cutShort, 0, 1, cutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramWindows::destroyAll();
        ProgramWindows::board().Form_Load();
        options().FareDataFolder = folder.path();
        QFile::remove(folder.filePath(u"7.hy3"_qs));
        if (!c.file.isNull())
            writeRoute(u"7"_qs, c.file);
        modal.messages.clear();
        panel().drive().setRoute(u"007"_qs, c.section);

        const bool succeeds = c.message.isEmpty();
        const RouteState& route = panel().drive().route();
        EXPECT_EQ(route.RouteText, succeeds ? u"007"_qs : QString());
        EXPECT_EQ(route.StartSection, succeeds ? c.section.toShort() : 0);
        EXPECT_EQ(route.StopCount, c.stopCount);
        EXPECT_EQ(route.CurrentStop, c.currentStop);
        EXPECT_EQ(lastMessage(), c.message);
        if (!succeeds) {
            EXPECT_EQ(modal.messages.back().title, u"ヴェルタRov4"_qs);
            EXPECT_EQ(modal.messages.back().buttons, host::MessageButtons::Ok);
            EXPECT_EQ(panel().drive().table().Slot(1).StopName, QString());
            EXPECT_EQ(modal.messages.back().details,
                      c.reason.isEmpty()
                          ? QString()
                          : host::FileFailureDetails(folder.path() + u"/7.hy3"_qs, c.reason));
        }
        EXPECT_EQ(panel().Command2(1).isEnabled(), succeeds);
        EXPECT_EQ(panel().Check1().isEnabled(), succeeds);
    }
}

TEST_F(RouteSet, MoreThan301RecordsTakesNothing) {
    writeRoute(u"8"_qs, FareBytes::route(4));
    panel().drive().setRoute(u"8"_qs, u"1"_qs);
    writeRoute(u"9"_qs, FareBytes::route(302));
    panel().drive().setRoute(u"9"_qs, u"2"_qs);
    EXPECT_EQ(lastMessage(), Failure::describe(Failure::IndexOutOfRange));
    EXPECT_EQ(panel().drive().table().Slot(5).StopName, QString());
    EXPECT_EQ(panel().drive().route().RouteText, u"8"_qs);
    EXPECT_EQ(panel().drive().route().StopCount, 4);
}

TEST_F(RouteSet, AFileLargerThanAnyRouteLeavesTheTableAsItWas) {
    writeRoute(u"1"_qs, FareBytes::route(4));
    panel().drive().setRoute(u"1"_qs, u"1"_qs);
    ASSERT_TRUE(modal.messages.empty());
    QByteArray huge = FareBytes::route(302);
    huge.resize(2 + 301 * (2 + 65535 + 302) + 1, '\0');
    writeRoute(u"2"_qs, huge);
    panel().drive().setRoute(u"2"_qs, u"1"_qs);
    EXPECT_EQ(lastMessage(), Failure::describe(Failure::IndexOutOfRange));
    EXPECT_EQ(panel().drive().table().Slot(1).StopName, u"停留所1"_qs);
    EXPECT_EQ(panel().drive().table().Slot(5).StopName, QString());
}

TEST_F(RouteSet, FailureLeavesEarlierRouteInPlace) {
    writeRoute(u"1"_qs, FareBytes::route(4));
    panel().drive().setRoute(u"1"_qs, u"1"_qs);
    ASSERT_TRUE(modal.messages.empty());
    panel().drive().setRoute(u"2"_qs, u"1"_qs);
    EXPECT_EQ(lastMessage(), NoData);
    EXPECT_EQ(panel().drive().table().Slot(1).StopName, u"停留所1"_qs);
    EXPECT_TRUE(panel().Command2(1).isEnabled());
}

// Route 3 driven to its 4th stop, then route 5 keyed with a section it refuses: the board,
// the tape and the panel stay on route 3, and stepping back shows route 3's stop 3 whole.
TEST_F(RouteSet, RefusedRouteLeavesTheRouteInUseOnBoardTapeAndPanel) {
    options().AnnounceDataFolder = folder.path();
    writeRoute(u"3"_qs, FareBytes::route(6));
    FareBytes route5;
    route5.count(5);
    for (qint16 k = 1; k <= 5; ++k)
        route5.record(QStringLiteral("五番%1").arg(k), k, {500, 500, 500});
    writeRoute(u"5"_qs, route5.bytes());
    const auto writeTape = [&](const QString& route, const QString& text) {
        QFile file(folder.filePath(route + u"tp.csv"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(DataIo::EncodeAnnouncementFile({{text, 0, 0}}));
    };
    writeTape(u"3"_qs, u"三番の放送"_qs);
    writeTape(u"5"_qs, u"五番の放送"_qs);
    const auto key = [&](std::initializer_list<int> keys) {
        for (int k : keys)
            panel().CommandButton1(k).click();
    };
    key({RouteEntry::RouteKey, 3, RouteEntry::SectionKey, 1});
    panel().Command1(1).click();
    for (int i = 0; i < 3; ++i)
        panel().Command2(1).click();
    ASSERT_EQ(panel().drive().route().CurrentStop, 4);
    const QVariant cell3 = board().Degit(3).Value();
    const QImage stopName = board().ChimeiCtl().textSurface();

    key({RouteEntry::RouteKey, 5, RouteEntry::SectionKey, 7});
    panel().Command1(1).click();
    EXPECT_EQ(lastMessage(), SectionTooLarge);
    EXPECT_EQ(panel().Label2(0).text(), u"3"_qs);
    EXPECT_EQ(panel().Label2(2).text(), u"1"_qs);
    EXPECT_EQ(cell3, QVariant(43));
    EXPECT_EQ(board().Degit(3).Value(), cell3);
    EXPECT_EQ(board().ChimeiCtl().textSurface(), stopName);
    EXPECT_EQ(mdlH_Tape::Tape().Entry(1).Text, u"三番の放送"_qs);
    const RouteState& route = panel().drive().route();
    EXPECT_EQ(route.RouteText, u"3"_qs);
    EXPECT_EQ(route.StartSection, 1);
    EXPECT_EQ(route.StopCount, 6);
    EXPECT_EQ(route.CurrentStop, 4);

    panel().Command2(0).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 3);
    EXPECT_EQ(panel().drive().table().Slot(3).StopName, u"停留所3"_qs);
    EXPECT_EQ(board().Degit(3).Value(), QVariant(33));
    // Digits keyed after the refusal continue from the route in use.
    key({4});
    EXPECT_EQ(panel().Label2(2).text(), u"14"_qs);
}

TEST_F(RouteSet, LampTestPausesThenShowsTheStartStop) {
    writeRoute(u"12"_qs, FareBytes::route(10));
    bool allLit = true;
    waits.onSleep = [&](int) {
        for (int cell = 1; cell <= 32; ++cell) {
            allLit &= board().Degit(cell).Value() == QVariant(u"8888"_qs);
        }
    };
    options().TicketDateModeFlags = {-1, 0, 0};
    panel().drive().setRoute(u"00012"_qs, u"2"_qs);
    EXPECT_EQ(waits.sleeps, std::vector<int>{3000});
    EXPECT_TRUE(allLit);
    // Stop 2 from cell 2 upwards; cell 1 keeps the 0 of the lamp test's end.
    EXPECT_EQ(board().Degit(1).Value(), QVariant(0));
    EXPECT_EQ(board().Degit(2).Value(), QVariant(22));
    EXPECT_EQ(board().Degit(3).Value(), QVariant(23));
    EXPECT_EQ(board().Degit(4).Value(), QVariant(0));
    EXPECT_EQ(panel().drive().routeSetDate(), u"04-09-2009"_qs);
}

TEST_F(RouteSet, SectionRoundingAndTheFixedDate) {
    writeRoute(u"0"_qs, FareBytes::route(301));
    options().TicketDateModeFlags = {0, 0, -1};
    options().TicketFixedDate = u"2009/04/09"_qs;
    panel().drive().setRoute(QString(), QString());
    EXPECT_EQ(panel().drive().route().StartSection, 1);  // empty section is 0, which becomes 1
    panel().drive().setRoute(QString(), u"999"_qs);
    EXPECT_EQ(panel().drive().route().StartSection, 300);
    writeRoute(u"0"_qs, FareBytes::route(20));
    panel().drive().setRoute(u"0"_qs, u"000"_qs);
    EXPECT_EQ(panel().drive().route().StartSection, 1);
    EXPECT_EQ(panel().drive().routeSetDate(), u"2009/04/09"_qs);
}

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
    panel().Command2(1).click();
    panel().Command2(1).click();
    EXPECT_EQ(current(), 4);
    board().Degit(2).setValue(u"--"_qs);
    panel().Command2(1).click();
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(board().Degit(2).Value(), QVariant(u"--"_qs));

    for (int i = 0; i < 3; ++i)
        panel().Command2(0).click();
    EXPECT_EQ(current(), 1);  // below the start section, down to stop 1
    EXPECT_EQ(board().Degit(2).Value(), QVariant(12));
    EXPECT_EQ(board().Degit(1).Value(), QVariant(0));
    board().Degit(2).setValue(u"--"_qs);
    panel().Command2(0).click();
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(board().Degit(2).Value(), QVariant(u"--"_qs));
}

TEST_F(Stepping, NightFareAppliesFromTheNextDisplay) {
    panel().Check2().setChecked(true);
    EXPECT_EQ(board().Degit(2).Value(), QVariant(22));
    panel().Command2(1).click();
    EXPECT_EQ(board().Degit(2).Value(), QVariant(64));
}

TEST_F(Stepping, ColumnValueFourPlaysNothingYetShowsTheStop) {
    options().StepSound.ByColumnFlags = {0, -1};
    options().StepSound.ColumnPosition = 3;  // column 4 holds 0 in every record
    panel().Command2(1).click();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(board().Degit(2).Value(), QVariant(32));
}

TEST_F(Stepping, DisplayClearLocksExactlyTheListedControls) {
    panel().Check1().click();
    ASSERT_TRUE(panel().Check1().isChecked());
    for (QWidget* locked : std::initializer_list<QWidget*>{
             &panel().Frame1(0), &panel().Frame1(1), &panel().Command2(0), &panel().Command2(1),
             &panel().grpH_Tape(), &panel().Frame6()}) {
        EXPECT_FALSE(locked->isEnabled()) << locked->metaObject()->className();
    }
    for (QWidget* open :
         std::initializer_list<QWidget*>{&panel().Check1(), &panel().Option4(1), &panel().Check4(),
                                         &panel().Command4(), &panel().Command8()}) {
        EXPECT_TRUE(open->isEnabled());
    }
    EXPECT_FALSE(panel().Command1(1).isEnabled());
    EXPECT_EQ(board().Degit(2).Value(), QVariant(QString()));
    EXPECT_FALSE(board().Timer1().isActive());

    panel().Check1().click();
    for (QWidget* released : std::initializer_list<QWidget*>{
             &panel().Frame1(0), &panel().Frame1(1), &panel().Command2(0), &panel().Command2(1),
             &panel().Frame6()}) {
        EXPECT_TRUE(released->isEnabled());
    }
    EXPECT_EQ(panel().grpH_Tape().isEnabled(), mdlH_Tape::SpeechAvailable());
    EXPECT_FALSE(board().Timer1().isActive());  // this board shows no clock
    EXPECT_EQ(board().Degit(2).Value(), QVariant(22));
}

#ifdef FAREBOARD_SAMPLES_DIR
// A whole run on the sample city route, driven through the panel's own buttons.
TEST_F(RouteSet, SampleRouteEndToEnd) {
    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    for (int key : {10, 1, 11, 1})
        panel().CommandButton1(key).click();
    EXPECT_EQ(panel().Label2(0).text(), u"1"_qs);
    panel().Command1(1).click();
    ASSERT_TRUE(modal.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(waits.sleeps, std::vector<int>{3000});
    const FareTable& table = panel().drive().table();
    EXPECT_FALSE(table.Slot(1).StopName.isEmpty());
    EXPECT_EQ(board().Degit(1).Value(), QVariant(static_cast<int>(table.Slot(1).Column(1))));

    panel().Command2(1).click();
    panel().Command2(1).click();
    panel().Command2(0).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 2);
    for (int cell = 1; cell <= 32; ++cell) {
        EXPECT_EQ(board().Degit(cell).Value(),
                  QVariant(static_cast<int>(table.Slot(2).Column(cell))));
    }
    panel().Check1().click();
    EXPECT_EQ(board().Degit(1).Value(), QVariant(QString()));
    panel().Check1().click();
    EXPECT_EQ(board().Degit(1).Value(), QVariant(static_cast<int>(table.Slot(2).Column(1))));
}
#endif
