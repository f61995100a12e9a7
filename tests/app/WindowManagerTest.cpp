#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "Desktop.h"
#include "RunningProgram.h"
#include "WaitFor.h"
#include "options/IniFileCodec.h"

// The program on a desktop with a real window manager, as its users run it: the frames, places
// and close requests are openbox's own, not a stand-in's.

// Places as gtest prints them in a failure.
static void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {

constexpr int TwipsPerPixel = 15;
const QSize Screen(1280, 1024);
const QString PanelTitle = QStringLiteral("集中操作盤");
const QString BoardTitle = QStringLiteral("ヴェルタケーション - 型番:714");
const QString QuestionTitle = QStringLiteral("ヴェルタの終了確認");
// The ">>" button, in the panel's own pixels.
const QPoint WideningButton(340, 13);

std::string text(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

class UnderAWindowManager : public testing::Test {
  protected:
    void SetUp() override {
        const QStringList missing = Desktop::MissingPrograms();
        if (!missing.isEmpty()) {
            GTEST_SKIP() << "not installed: " << missing.join(QStringLiteral(", ")).toStdString()
                         << " (scripts/deps installs them)";
        }
        desktop = std::make_unique<Desktop>(Screen);
        ASSERT_TRUE(desktop->failure().isEmpty()) << desktop->failure().toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(FAREBOARD_PROGRAM), copy()));
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    QString copy() const { return folder.filePath(QStringLiteral("714")); }
    QString settingsPath() const { return folder.filePath(QStringLiteral("714.in4")); }

    // Starts the program on the desktop and waits until the window manager shows its two
    // windows, the panel framed. With `lateFrame`, the window manager is busy until the program
    // has asked to have the panel's client there: it frames the panel only after the program
    // has placed it without knowing the frame.
    ::testing::AssertionResult start(std::optional<QPoint> lateFrame = std::nullopt) {
        if (lateFrame)
            desktop->holdWindowManager();
        program.setProgram(copy());
        program.setWorkingDirectory(folder.path());
        program.setProcessEnvironment(desktop->environment(home.path()));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start();
        if (!program.waitForStarted())
            return ::testing::AssertionFailure() << "did not start";
        const qint64 pid = program.processId();
        if (lateFrame) {
            const bool asked = WaitFor(
                [&] {
                    return desktop->askedPlace(pid, PanelTitle) == lateFrame ||
                           program.state() == QProcess::NotRunning;
                },
                10000);
            desktop->releaseWindowManager();
            if (!asked || program.state() == QProcess::NotRunning)
                return ::testing::AssertionFailure() << "the panel was not placed unframed";
        }
        const bool shown = WaitFor(
            [&] {
                const auto shownPanel = desktop->shownWindow(pid, PanelTitle);
                const auto shownBoard = desktop->shownWindow(pid, BoardTitle);
                if (!shownPanel || !shownBoard || !desktop->frameExtents(*shownPanel))
                    return program.state() == QProcess::NotRunning;
                panel = *shownPanel;
                board = *shownBoard;
                return true;
            },
            10000);
        if (!shown || program.state() == QProcess::NotRunning) {
            const auto shownPanel = desktop->shownWindow(pid, PanelTitle);
            return ::testing::AssertionFailure()
                   << "its windows were not shown: panel " << (shownPanel ? "shown" : "not shown")
                   << (shownPanel && !desktop->frameExtents(*shownPanel) ? " without a frame" : "")
                   << ", board " << (desktop->shownWindow(pid, BoardTitle) ? "shown" : "not shown")
                   << (program.state() == QProcess::NotRunning ? ", the program ended" : "");
        }
        return ::testing::AssertionSuccess();
    }

    // Ends the run as a logout does; it saves on the way out.
    ::testing::AssertionResult end() {
        if (!terminate(program))
            return ::testing::AssertionFailure() << "did not end";
        if (program.exitCode() != 0)
            return ::testing::AssertionFailure() << "ended with code " << program.exitCode();
        return ::testing::AssertionSuccess();
    }

    QByteArray settings() const {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeSettings(const QByteArray& bytes) const {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The panel's frame corner the settings file keeps, in pixels.
    QPoint storedPanelCorner() const {
        const WindowPosition kept = options::DecodeIniImage(settings()).state.Panel.PanelPosition;
        return {kept.Left / TwipsPerPixel, kept.Top / TwipsPerPixel};
    }
    // Waits until the panel's client stands at `place`; gives where it stands.
    QPoint panelClientComesTo(QPoint place) const {
        QPoint seen;
        WaitFor(
            [&] {
                seen = desktop->clientGeometry(panel).topLeft();
                return seen == place;
            },
            3000);
        return seen;
    }
    QPoint clientCornerFor(QPoint frameCorner) const {
        const QMargins frame = *desktop->frameExtents(panel);
        return frameCorner + QPoint(frame.left(), frame.top());
    }

    std::unique_ptr<Desktop> desktop;
    QTemporaryDir folder;
    QTemporaryDir home;
    QProcess program;
    Desktop::WindowId panel = 0;
    Desktop::WindowId board = 0;
};

}  // namespace

// The settings file keeps the panel's frame corner. Whether the window manager frames the panel
// before the program places it or only after, the client comes back to the same pixel: the
// corner plus the frame's border and title bar, run after run.
TEST_F(UnderAWindowManager, ThePanelComesBackToTheSameClientPlaceEveryRun) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(end());
    options::IniImage image = options::DecodeIniImage(settings());
    const QPoint stored(600, 500);
    image.state.Panel.PanelPosition = {stored.x() * TwipsPerPixel, stored.y() * TwipsPerPixel};
    writeSettings(options::EncodeIniImage(image));

    for (const bool lateFrame : {true, false, true}) {
        SCOPED_TRACE(lateFrame ? "framed late" : "framed at once");
        ASSERT_TRUE(lateFrame ? start(storedPanelCorner()) : start());
        const QPoint client = clientCornerFor(stored);
        EXPECT_EQ(panelClientComesTo(client), client);
        ASSERT_TRUE(end());
        EXPECT_EQ(storedPanelCorner(), stored);
    }
}

// A panel kept flush with the screen's right edge widens for the ticket preview leftward: its
// whole frame stays on the screen, run after run, framed early or late.
TEST_F(UnderAWindowManager, ThePreviewWidensThePanelOnTheScreenAtItsRightEdge) {
    ASSERT_TRUE(start());
    const bool cornered = WaitFor(
        [&] {
            const auto frame = desktop->frameGeometry(panel);
            return frame && frame->right() == Screen.width() - 1 &&
                   frame->bottom() == Screen.height() - 1;
        },
        3000);
    ASSERT_TRUE(cornered) << "the panel's frame is at "
                          << text(desktop->frameGeometry(panel).value_or(QRect()));
    ASSERT_TRUE(end());
    const QByteArray atTheEdge = settings();
    const QPoint stored = storedPanelCorner();

    for (const bool lateFrame : {true, false, true, false}) {
        SCOPED_TRACE(lateFrame ? "framed late" : "framed at once");
        writeSettings(atTheEdge);
        ASSERT_TRUE(lateFrame ? start(stored) : start());
        // Clicked once placed, or where it stands when it never is.
        panelClientComesTo(clientCornerFor(stored));
        ASSERT_TRUE(desktop->xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"),
                                      QString::number(panel), QString::number(WideningButton.x()),
                                      QString::number(WideningButton.y()), QStringLiteral("click"),
                                      QStringLiteral("1")}));
        const auto frame = [&] { return desktop->frameGeometry(panel).value_or(QRect()); };
        ASSERT_TRUE(WaitFor([&] { return desktop->clientGeometry(panel).width() == 600; }, 3000))
            << "not widened: " << text(frame());
        const bool onScreen =
            WaitFor([&] { return QRect(QPoint(0, 0), Screen).contains(frame()); }, 3000);
        const QRect widened = frame();
        EXPECT_TRUE(onScreen) << "widened frame at " << text(widened);
        ASSERT_TRUE(end());
        EXPECT_LE(storedPanelCorner().x() + widened.width(), Screen.width());
    }
}

namespace {

struct CloseCase {
    const char* name;
    // Asks the window manager, or the board itself, to close the board.
    void (*close)(const Desktop& desktop, Desktop::WindowId board);
};

void PrintTo(const CloseCase& row, std::ostream* out) {
    *out << row.name;
}

class BoardClose : public UnderAWindowManager, public testing::WithParamInterface<CloseCase> {};

}  // namespace

// The window manager's close on the board is the panel's close: the same question, "いいえ"
// keeps both windows, "はい" ends the program in order with the settings saved. The board is
// never closed alone.
TEST_P(BoardClose, AsksAsThePanelsCloseDoes) {
    ASSERT_TRUE(start());
    const qint64 pid = program.processId();
    std::optional<Desktop::WindowId> question;
    const auto asked = [&] {
        GetParam().close(*desktop, board);
        return WaitFor(
            [&] {
                question = desktop->shownWindow(pid, QuestionTitle);
                return question.has_value();
            },
            5000);
    };
    const auto answer = [&](const char* key) {
        return desktop->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                 QString::number(*question), QStringLiteral("key"),
                                 QString::fromLatin1(key)});
    };

    ASSERT_TRUE(asked()) << "no question";
    EXPECT_TRUE(desktop->isShown(board));
    ASSERT_TRUE(answer("Escape"));
    ASSERT_TRUE(WaitFor([&] { return !desktop->isShown(*question); }, 5000));
    EXPECT_TRUE(desktop->isShown(board));
    EXPECT_TRUE(desktop->isShown(panel));
    EXPECT_EQ(program.state(), QProcess::Running);

    ASSERT_TRUE(asked()) << "no question the second time";
    ASSERT_TRUE(answer("Return"));
    ASSERT_TRUE(program.waitForFinished(10000)) << "did not end";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(settings().isEmpty()) << "the end saved nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BoardClose,
    testing::Values(CloseCase{"AltF4",
                              [](const Desktop& desktop, Desktop::WindowId board) {
                                  desktop.xdotool({QStringLiteral("windowactivate"),
                                                   QStringLiteral("--sync"), QString::number(board),
                                                   QStringLiteral("key"),
                                                   QStringLiteral("alt+F4")});
                              }},
                    CloseCase{"DeleteWindowMessage",
                              [](const Desktop& desktop, Desktop::WindowId board) {
                                  desktop.askToClose(board);
                              }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });
