#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FileModeWatch.h"
#include "LivePage.h"
#include "StartedProgram.h"
#include "app/PassengerDisplayLink.h"
#include "board/DigitCell.h"
#include "desktop/WindowFrame.h"
#include "host/OwnSettings.h"
#include "passenger/DisplayServer.h"
#include "passenger/PassengerSettings.h"
#include "passenger/PassengerWindow.h"
#include "passenger/ServerModule.h"
#include "sound/VoiceModules.h"

using passenger::PassengerSettings;

namespace {

// A port nobody listens at now, so that tests do not meet the program or each other.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Modules are looked for in an empty folder while it lives.
struct ModulesMissing {
    // Members are set up in this order before the constructor body runs, so the real folders are
    // saved before they are replaced, and the destructor puts them back while the empty folder
    // still exists.
    const QStringList found = VoiceModules::SearchFolders();
    const QTemporaryDir empty;
    ModulesMissing() { VoiceModules::SetSearchFolders({empty.path()}); }
    ~ModulesMissing() { VoiceModules::SetSearchFolders(found); }
};

// Text that is not a JSON object gives an empty one, so missing fields read as an empty text or
// false.
QJsonObject parsed(const QByteArray& message) {
    return QJsonDocument::fromJson(message).object();
}

class PassengerDisplay : public StartedProgram {
  protected:
    // The base class runs first, since the settings are written into the folder of the started
    // program. The running flag keeps its default, so a link made from these settings does not
    // serve until its window is opened.
    void SetUp() override {
        StartedProgram::SetUp();
        PassengerSettings settings;
        settings.choice.port = freePort();
        settings.choice.token = passenger::NewToken();
        settings.save();
    }
    void TearDown() override {
        link.reset();
        StartedProgram::TearDown();
    }

    // A new link is built before the assignment destroys an old one, so a test that starts twice
    // resets the link first; otherwise two would exist for a moment.
    PassengerDisplayLink& started() {
        link = std::make_unique<PassengerDisplayLink>(board(), panel());
        return *link;
    }
    // Valid only while the display serves, as Server() is null before Open and after a stop.
    passenger::DisplayServer& server() { return *link->Window().Server(); }
    QUrl liveAddress() {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(server().Port()));
    }

    void setSampleRoute() {
        options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
        for (int key : {10, 1, 11, 1})
            panel().keypadKey(key).click();
        panel().resetButton(1).click();
        ASSERT_TRUE(modal.messages.empty());
    }

    std::unique_ptr<PassengerDisplayLink> link;
};

}  // namespace

TEST_F(PassengerDisplay, BoardAndPanelOfferItOnTheirMenusAndF4) {
    for (QAction* entry : {&board().PassengerDisplayAction(), &panel().PassengerDisplayAction()}) {
        EXPECT_EQ(entry->text(), u"乗客用表示...");
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F4));
    }
    // With this policy a right click shows the widget's own actions, which is how the entry gets
    // on the menu.
    EXPECT_EQ(board().contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(panel().contextMenuPolicy(), Qt::ActionsContextMenu);

    started();
    EXPECT_EQ(link->Window().Server(), nullptr);
    panel().PassengerDisplayAction().trigger();
    ASSERT_NE(link->Window().Server(), nullptr);
    EXPECT_TRUE(link->Window().isVisible());
    EXPECT_FALSE(link->Window().NetworkCheck().isChecked());
    EXPECT_EQ(link->Window().AddressLabel().text(),
              QStringLiteral("http://127.0.0.1:%1/").arg(server().Port()));
    EXPECT_FALSE(link->Window().QrCode().pixmap().isNull());

    link->Window().StopButton().click();
    EXPECT_EQ(link->Window().Server(), nullptr);
    board().PassengerDisplayAction().trigger();
    EXPECT_NE(link->Window().Server(), nullptr);
}

// After F4 the window has the keyboard. Esc closes it, the display serving on, and hands the
// keyboard back to the panel: the driving keys work again without a click, and the Esc is not
// the panel's "表示消去".
TEST_F(PassengerDisplay, EscClosesItAndTheDrivingKeysWorkAgain) {
    setSampleRoute();
    started();
    board().show();
    board().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board()));
    QTest::keyClick(&board(), Qt::Key_F4);
    passenger::PassengerWindow& window = link->Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Typed where the keyboard is, as a user types.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(window.Server(), nullptr);
    // The panel itself, not a window of its own it shares its activation with.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &panel(); }));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Right);
    EXPECT_EQ(panel().drive().route().CurrentStop, 2);
    EXPECT_FALSE(panel().displayClearButton().isChecked());
}

// The window opens beside the panel, on the panel's screen, not where the window system puts a
// new window (at (0, 0), over the board, without a window manager).
TEST_F(PassengerDisplay, OpensBesideThePanelOnItsScreen) {
    started();
    const QRect screen = panel().screen()->availableGeometry();
    const QSize panelFrame = desktop::FrameGeometry(panel()).size();
    struct Case {
        const char* where;
        QPoint panelAt;
        bool atTheLeft;
    };
    const Case cases[] = {
        {"panel at the bottom right",
         screen.bottomRight() - QPoint(panelFrame.width() - 1, panelFrame.height() - 1), true},
        {"panel at the left edge", screen.topLeft() + QPoint(0, 100), false},
    };
    passenger::PassengerWindow& window = link->Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        desktop::MoveFrameTo(panel(), c.panelAt);
        panel().PassengerDisplayAction().trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect frame = desktop::FrameGeometry(window);
        const QRect owner = desktop::FrameGeometry(panel());
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_FALSE(frame.intersects(owner));
        if (c.atTheLeft)
            EXPECT_EQ(frame.right() + 1, owner.left());
        else
            EXPECT_EQ(frame.left(), owner.right() + 1);
        window.close();
    }
}

TEST_F(PassengerDisplay, EveryChangeOfTheBoardReachesThePages) {
    started().Window().Open();
    LivePage page(liveAddress());
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 1; }));
    EXPECT_EQ(parsed(page.messages.back()).value(u"stop").toString(), u"");

    setSampleRoute();
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 2; }));
    const FareTable& table = panel().drive().table();
    QJsonObject state = parsed(page.messages.back());
    EXPECT_EQ(state.value(u"route").toString(), u"1");
    EXPECT_EQ(state.value(u"stop").toString(), table.Slot(1).StopName);

    panel().stepButton(1).click();
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 3; }));
    state = parsed(page.messages.back());
    EXPECT_EQ(state.value(u"stop").toString(), table.Slot(2).StopName);
    const QJsonArray fares = state.value(u"fares").toArray();
    ASSERT_FALSE(fares.isEmpty());
    EXPECT_EQ(fares[0].toObject().value(u"ticket").toString(), board().ticketNumberLabel(1).text());
    EXPECT_EQ(fares[0].toObject().value(u"fare").toString(),
              board().fareCell(1).Value().toString());

    panel().nightFareSwitch().setChecked(true);
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 4; }));
    EXPECT_TRUE(parsed(page.messages.back()).value(u"nightFare").toBool());

    panel().displayClearButton().click();
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 5; }));
    state = parsed(page.messages.back());
    EXPECT_TRUE(state.value(u"cleared").toBool());
    EXPECT_TRUE(state.value(u"fares").toArray().isEmpty());

    panel().displayClearButton().click();
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 6; }));
    state = parsed(page.messages.back());
    EXPECT_FALSE(state.value(u"cleared").toBool());
    // The late-night fare of the stop shown again is the board's, doubled.
    EXPECT_EQ(state.value(u"fares").toArray()[0].toObject().value(u"fare").toString(),
              QString::number(table.Slot(2).Column(1) * 2));
}

TEST_F(PassengerDisplay, CountsThePagesOpen) {
    started().Window().Open();
    const QLabel& count = link->Window().ClientsLabel();
    EXPECT_EQ(count.text(), u"表示中の端末: 0");
    // Held by pointer so that it can be closed in mid-test while the second page stays open.
    auto first = std::make_unique<LivePage>(liveAddress());
    LivePage second(liveAddress());
    ASSERT_TRUE(RunEventsUntil([&] { return count.text() == u"表示中の端末: 2"; }))
        << count.text().toStdString();
    first.reset();
    ASSERT_TRUE(RunEventsUntil([&] { return count.text() == u"表示中の端末: 1"; }))
        << count.text().toStdString();
    // Stopping empties the label instead of showing 0, even though the second page object still
    // exists.
    link->Window().StopButton().click();
    EXPECT_EQ(count.text(), u"");
}

TEST_F(PassengerDisplay, KeepsItsChoicesInItsOwnFile) {
    started().Window().Open();
    const quint16 port = server().Port();
    // Ticking the box while serving keeps the display up and changes the address to one with the
    // token.
    link->Window().NetworkCheck().setChecked(true);
    ASSERT_NE(link->Window().Server(), nullptr);
    EXPECT_TRUE(link->Window().AddressLabel().text().contains(u"?token="));
    const QString address = link->Window().AddressLabel().text();
    // Ending the link does not count as a stop: the file still says that the display was serving.
    // Pressing the stop button, as further down, does.
    link.reset();

    // The next start serves again, as it was, at the same address.
    started();
    ASSERT_NE(link->Window().Server(), nullptr);
    EXPECT_TRUE(link->Window().NetworkCheck().isChecked());
    EXPECT_EQ(server().Port(), port);
    EXPECT_EQ(link->Window().AddressLabel().text(), address);
    link->Window().StopButton().click();
    link.reset();
    started();
    EXPECT_EQ(link->Window().Server(), nullptr);

    // The settings file is not written for it: the folder holds the display's file alone.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QFileInfo(host::OwnSettingsPath()).fileName()});
    // It holds the token: no one else may read it.
    EXPECT_EQ(QFile::permissions(host::OwnSettingsPath()) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

// The file holds the token: no one else may read it at any moment, neither when the display
// makes it nor when the board has made it first with its scale.
TEST_F(PassengerDisplay, TheTokensFileIsNeverReadableByOthers) {
    for (const bool boardFirst : {false, true}) {
        SCOPED_TRACE(boardFirst ? "made by the board first" : "made by the display");
        const QString path = host::OwnSettingsPath();
        QFile::remove(path);
        if (boardFirst) {
            host::OwnSettings()->setValue(QStringLiteral("board/scale"), 2);
            ASSERT_TRUE(QFile::exists(path));
        }
        std::vector<FileModeWatch::Change> changes;
        {
            const FileModeWatch watch;
            PassengerSettings::Load().save();
            changes = watch.changes();
        }
        const std::string inFolder = QFile::encodeName(folder.path()).toStdString();
        int seen = 0;
        for (const FileModeWatch::Change& change : changes) {
            // QSettings' lock file beside it holds no more than the process that writes.
            if (change.path.rfind(inFolder, 0) != 0 || change.path.ends_with(".lock"))
                continue;
            ++seen;
            EXPECT_EQ(change.mode & 077, 0u) << change.path << " given " << std::oct << change.mode;
        }
        EXPECT_GT(seen, 0);
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        EXPECT_EQ(PassengerSettings::Load().choice.token.size(), 32);
    }
}

// The next free port stands in only while the display's own is taken: a phone's bookmark of
// the display's own port works again once it is free.
TEST_F(PassengerDisplay, ShowsThePortItGotWhenTheSavedOneIsTakenAndKeepsItsOwn) {
    const quint16 own = PassengerSettings::Load().choice.port;
    auto taken = std::make_unique<QTcpServer>();
    ASSERT_TRUE(taken->listen(QHostAddress::LocalHost, own));
    started().Window().Open();
    ASSERT_NE(link->Window().Server(), nullptr);
    EXPECT_GT(server().Port(), own);
    EXPECT_TRUE(link->Window().AddressLabel().text().contains(QString::number(server().Port())));
    EXPECT_EQ(PassengerSettings::Load().choice.port, own);

    link.reset();
    taken.reset();
    started();
    ASSERT_NE(link->Window().Server(), nullptr);
    EXPECT_EQ(server().Port(), own);
}

// With all ten ports taken the window names them, and the display serves at the next start.
TEST_F(PassengerDisplay, WhenEveryPortIsTakenSaysWhichAndServesNextTime) {
    const quint16 own = PassengerSettings::Load().choice.port;
    std::vector<std::unique_ptr<QTcpServer>> taken;
    for (int offset = 0; offset < passenger::ServeChoice::PortsTried; ++offset) {
        taken.push_back(std::make_unique<QTcpServer>());
        // A port another program holds is taken as well.
        taken.back()->listen(QHostAddress::LocalHost, quint16(own + offset));
    }
    started().Window().Open();
    EXPECT_EQ(link->Window().Server(), nullptr);
    EXPECT_EQ(link->Window().AddressLabel().text(),
              QStringLiteral("ポート %1 から %2 までがどれも使われていて、表示できません。")
                  .arg(own)
                  .arg(own + passenger::ServeChoice::PortsTried - 1));
    EXPECT_EQ(PassengerSettings::Load().choice.port, own);
    EXPECT_TRUE(PassengerSettings::Load().running);

    link.reset();
    taken.clear();
    started();
    ASSERT_NE(link->Window().Server(), nullptr);
    EXPECT_EQ(server().Port(), own);
}

// An earlier program kept the port it fell back to as the display's own: it is the usual one
// again.
TEST_F(PassengerDisplay, APortOfTheFallbackRangeKeptEarlierIsTheUsualOneAgain) {
    for (const int stored : {7141, 7149}) {
        host::OwnSettings()->setValue(QStringLiteral("passenger/port"), stored);
        EXPECT_EQ(PassengerSettings::Load().choice.port, 7140) << stored;
    }
    host::OwnSettings()->setValue(QStringLiteral("passenger/port"), 7150);
    EXPECT_EQ(PassengerSettings::Load().choice.port, 7150);
}

TEST_F(PassengerDisplay, AddsTheHeadsignOfTheRouteListAndTheWordsOfTheTape) {
    QTemporaryDir fares;
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAREBOARD_SAMPLES_DIR "/1.hy3"),
                            QDir(fares.path()).filePath(QStringLiteral("1.hy3"))));
    QFile routes(QDir(fares.path()).filePath(QStringLiteral("routes.csv")));
    ASSERT_TRUE(routes.open(QIODevice::WriteOnly));
    routes.write("route,short_name,headsign\n1,1,星見台営業所\n");
    routes.close();
    options().AnnounceDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    started().Window().Open();
    LivePage page(liveAddress());
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 1; }));

    options().FareDataFolder = fares.path();
    for (int key : {10, 1, 11, 1})
        panel().keypadKey(key).click();
    panel().resetButton(1).click();
    ASSERT_TRUE(modal.messages.empty());
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 2; }));
    QJsonObject state = parsed(page.messages.back());
    EXPECT_EQ(state.value(u"headsign").toString(), u"星見台営業所");
    // The first stop is announced by no entry of the sample's tape.
    EXPECT_EQ(state.value(u"reading").toString(), u"");
    QJsonObject english = state.value(u"english").toObject();
    EXPECT_EQ(english.value(u"route").toString(), u"Route 1 for Hoshimidai Eigyosho");
    EXPECT_EQ(english.value(u"stop").toString(), u"");

    // The sample's tape writes the reading of 東町, the ninth stop.
    for (int step = 2; step <= 9; ++step)
        panel().stepButton(1).click();
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 10; }));
    state = parsed(page.messages.back());
    ASSERT_EQ(state.value(u"stop").toString(), u"東町");
    EXPECT_EQ(state.value(u"reading").toString(), u"ひがしまち");
    english = state.value(u"english").toObject();
    EXPECT_EQ(english.value(u"stop").toString(), u"The next stop is Higashimachi.");
    EXPECT_EQ(english.value(u"nightFare").toString(), u"Late-night fare");
}

// Without the passenger module the window says so and serves nothing; its choices and whether
// it was serving stay as they were, the board works as ever, and the display serves once the
// module is found again.
TEST_F(PassengerDisplay, WithoutItsModuleSaysSoAndChangesNothingElse) {
    PassengerSettings serving = PassengerSettings::Load();
    serving.running = true;
    serving.save();
    // The exact bytes are kept, so that even a rewrite of the file with a changed value would
    // show.
    const QByteArray saved = fileBytes(host::OwnSettingsPath());
    {
        // The folders come back at the end of this block, which lets the same window find the
        // module in Open below.
        const ModulesMissing missing;
        // It was serving at the last end: the start tries, and finds no module.
        started();
        EXPECT_EQ(link->Window().Server(), nullptr);
        board().PassengerDisplayAction().trigger();
        EXPECT_EQ(link->Window().Server(), nullptr);
        EXPECT_TRUE(link->Window().isVisible());
        EXPECT_EQ(link->Window().AddressLabel().text(),
                  QStringLiteral("乗客用表示のモジュール %1 が見つからないため、表示できません。")
                      .arg(passenger::ServerModuleFile()));
        EXPECT_TRUE(link->Window().QrCode().pixmap().isNull());
        EXPECT_FALSE(link->Window().StopButton().isEnabled());
        // The route is set while nothing is served, and the page opened at the end still gets it,
        // because the first message is made from the present state, not from changes sent earlier.
        setSampleRoute();
        EXPECT_EQ(fileBytes(host::OwnSettingsPath()), saved);
    }
    link->Window().Open();
    ASSERT_NE(link->Window().Server(), nullptr);
    EXPECT_EQ(server().Port(), serving.choice.port);
    LivePage page(liveAddress());
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 1; }));
    EXPECT_EQ(parsed(page.messages.back()).value(u"route").toString(), u"1");
}

// "乗客の降車ボタンを受け付ける" is off at first; checked, every page open is told at once, the
// choice is kept for the next run, and the lamp lit by the driver reaches the pages either way.
TEST_F(PassengerDisplay, TheStopButtonCheckIsKeptAndToldToThePages) {
    panel().drive().stopAnnouncer().setOutputs({[] { return drive::StopButtonSettings{}; },
                                                [](const QString&) {}, [] { return false; },
                                                [](const QString&) {}});
    setSampleRoute();
    started().Window().Open();
    QCheckBox& check = link->Window().StopButtonCheck();
    EXPECT_EQ(check.text(), u"乗客の降車ボタンを受け付ける");
    EXPECT_FALSE(check.isChecked());
    LivePage page(liveAddress());
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 1; }));
    EXPECT_FALSE(parsed(page.messages.back()).value(u"stopButton").toBool(true));

    check.setChecked(true);
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 2; }));
    EXPECT_TRUE(parsed(page.messages.back()).value(u"stopButton").toBool());
    EXPECT_TRUE(PassengerSettings::Load().stopButton);

    panel().StopButtonAction().trigger();
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 3; }));
    EXPECT_TRUE(parsed(page.messages.back()).value(u"stopRequested").toBool());
    panel().stepButton(1).click();
    ASSERT_TRUE(RunEventsUntil([&] {
        return !page.messages.empty() &&
               !parsed(page.messages.back()).value(u"stopRequested").toBool(true);
    }));

    link.reset();
    EXPECT_TRUE(started().Window().StopButtonCheck().isChecked());
}
