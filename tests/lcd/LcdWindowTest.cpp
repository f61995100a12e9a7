#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakeClock.h"
#include "FakeWaits.h"
#include "LcdStates.h"
#include "drive/BusModel.h"
#include "host/Executable.h"
#include "lcd/LcdSettings.h"
#include "lcd/LcdWindow.h"

using lcd::LcdSettings;
using lcd::LcdWindow;
using lcd::Theme;

namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The window over a model of 40 tickets, its settings in a folder of the test's own, on a clock
// and waits that move only when told.
class LcdWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        host::setExecutableFolder(folder.path());
        model.update(drive::BusPart::Route | drive::BusPart::Cells | drive::BusPart::StopName,
                     [](drive::BusState& state) { state = LcdStates::withTickets(40); });
    }
    void TearDown() override {
        window.reset();
        host::setExecutableFolder({});
    }

    LcdWindow& opened() {
        window = std::make_unique<LcdWindow>(model);
        window->Open();
        return *window;
    }

    // As the window's wake does when the picture changes by itself, then as it paints.
    const lcd::PictureReport& painted() {
        window->refresh();
        window->grab();
        return window->lastPicture();
    }

    QTemporaryDir folder;
    FakeWaits waits;
    FakeClock clock;
    drive::BusModel model;
    std::unique_ptr<LcdWindow> window;
};

bool hasText(const lcd::PictureReport& report, const QString& text) {
    return std::any_of(report.texts.begin(), report.texts.end(),
                       [&](const lcd::PlacedText& placed) { return placed.text == text; });
}

}  // namespace

// The page mark turns with the program's monotonic clock, every 5 s, and the window wakes for
// the next turn; the clock shows the wall clock's hh:mm.
TEST_F(LcdWindowTest, TurnsThePageWithTheProgramsClock) {
    LcdWindow& lcd = opened();
    EXPECT_EQ(lcd.windowTitle(), QStringLiteral("液晶表示"));
    const lcd::PictureReport first = painted();
    ASSERT_GT(first.pageCount, 1);
    EXPECT_EQ(first.page, 0);
    EXPECT_TRUE(hasText(first, QStringLiteral("1/%1").arg(first.pageCount)));
    EXPECT_TRUE(hasText(first, QStringLiteral("10:00")));
    waits.advance(4999);
    EXPECT_EQ(painted().page, 0);
    waits.advance(1);
    clock.time = clock.time.addSecs(65);
    const lcd::PictureReport second = painted();
    EXPECT_EQ(second.page, 1);
    EXPECT_TRUE(hasText(second, QStringLiteral("2/%1").arg(first.pageCount)));
    EXPECT_TRUE(hasText(second, QStringLiteral("10:01")));
}

// A change of the model is drawn at the next paint: a display clear leaves the screen blank.
TEST_F(LcdWindowTest, FollowsTheModel) {
    opened();
    EXPECT_FALSE(painted().texts.empty());
    model.update(drive::BusPart::Cleared, [](drive::BusState& state) { state.cleared = true; });
    EXPECT_TRUE(painted().texts.empty());
}

// "白" and "黒" in its context menu choose the theme, kept in the settings file.
TEST_F(LcdWindowTest, ChoosesItsThemeFromItsContextMenu) {
    LcdWindow& lcd = opened();
    EXPECT_EQ(lcd.contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList entries;
    for (QAction* action : lcd.actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{u"白"_qs, u"黒"_qs, QString(), u"全画面表示"_qs}));
    EXPECT_EQ(lcd.theme(), Theme::White);
    lcd.themeAction(Theme::Black).trigger();
    EXPECT_EQ(lcd.theme(), Theme::Black);
    EXPECT_TRUE(lcd.themeAction(Theme::Black).isChecked());
    EXPECT_FALSE(lcd.themeAction(Theme::White).isChecked());
    EXPECT_EQ(LcdSettings::Load().theme, Theme::Black);
    window.reset();
    EXPECT_EQ(opened().theme(), Theme::Black);
}

// F11 puts the window full screen on the screen it stands on, here the side one; again F11
// brings it back where it stood.
TEST_F(LcdWindowTest, GoesFullScreenOnTheScreenItStandsOn) {
    LcdWindow& lcd = opened();
    QScreen* side = screenNamed(u"side"_qs);
    ASSERT_NE(side, nullptr);
    const QRect place(side->geometry().topLeft() + QPoint(100, 80), QSize(900, 540));
    lcd.setGeometry(place);
    ASSERT_EQ(lcd.screen(), side);
    EXPECT_EQ(lcd.fullScreenAction().shortcut(), QKeySequence(Qt::Key_F11));
    lcd.fullScreenAction().trigger();
    EXPECT_TRUE(lcd.isFullScreen());
    EXPECT_EQ(lcd.geometry(), side->geometry());
    EXPECT_EQ(painted().portrait, false);
    lcd.fullScreenAction().trigger();
    EXPECT_FALSE(lcd.isFullScreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lcd.geometry() == place; }, 1000));
}

// Its size, place and screen come back at the next start, and full screen with them; on a
// screen that is gone it opens at its first size on the main screen.
TEST_F(LcdWindowTest, OpensWhereItStoodOnAScreenStillThere) {
    QScreen* side = screenNamed(u"side"_qs);
    ASSERT_NE(side, nullptr);
    const QRect place(side->geometry().topLeft() + QPoint(200, 100), QSize(1024, 600));
    opened().setGeometry(place);
    window->saveSettings();
    const LcdSettings kept = LcdSettings::Load();
    EXPECT_EQ(kept.geometry, place);
    EXPECT_EQ(kept.screen, u"side"_qs);
    EXPECT_TRUE(kept.open);
    window.reset();
    EXPECT_EQ(opened().geometry(), place);
    EXPECT_EQ(window->screen(), side);

    window->setFullScreen(true);
    window->saveSettings();
    window.reset();
    EXPECT_TRUE(opened().isFullScreen());
    EXPECT_EQ(window->geometry(), side->geometry());
    window->close();
    EXPECT_FALSE(LcdSettings::Load().open);
    window.reset();

    LcdSettings gone = LcdSettings::Load();
    gone.screen = u"gone"_qs;
    gone.fullScreen = false;
    gone.save();
    EXPECT_EQ(opened().size(), QSize(800, 480));
    EXPECT_EQ(window->screen(), QGuiApplication::primaryScreen());
    window.reset();

    // A size larger than the screens together, as only an edited file has, is not taken.
    LcdSettings huge = LcdSettings::Load();
    huge.screen = u"side"_qs;
    huge.geometry = QRect(side->geometry().topLeft(), QSize(100000, 100000));
    huge.save();
    EXPECT_EQ(opened().size(), QSize(800, 480));
}
