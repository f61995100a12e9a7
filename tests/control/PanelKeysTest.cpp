#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "FareBytes.h"
#include "SoundFiles.h"
#include "StartedProgram.h"
#include "board/DigitCell.h"
#include "board/StopLamp.h"
#include "control/PanelWidgets.h"
#include "sound/SoundPlayer.h"

namespace {

// The started program driven from the keyboard, in the panel or in the board, over a route of
// five stops.
class PanelKeysTest : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        // As the program shows it once started.
        board().show();
        options().FareDataFolder = folder.path();
        QFile route(folder.filePath(u"4.hy3"_qs));
        ASSERT_TRUE(route.open(QIODevice::WriteOnly));
        route.write(FareBytes::route(5));
    }
    void TearDown() override {
        sound::CloseAll();
        StartedProgram::TearDown();
    }

    // Keys typed into `window` once it is the active window, as the user types them.
    static void type(QWidget& window, std::initializer_list<Qt::Key> keys,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (Qt::Key key : keys)
            QTest::keyClick(&window, key, modifiers);
    }
    qint16 currentStop() { return panel().drive().route().CurrentStop; }

    QTemporaryDir folder;
};

}  // namespace

// The same keys drive the panel from either window.
TEST_F(PanelKeysTest, KeysRouteSectionAndResetFromEitherWindow) {
    for (QWidget* window : {static_cast<QWidget*>(&panel()), static_cast<QWidget*>(&board())}) {
        SCOPED_TRACE(window == &board() ? "board" : "panel");
        type(*window, {Qt::Key_R, Qt::Key_0, Qt::Key_4, Qt::Key_K, Qt::Key_2});
        EXPECT_EQ(panel().keypadDisplay(0).text(), u"04"_qs);
        EXPECT_EQ(panel().keypadDisplay(2).text(), u"2"_qs);
        type(*window, {Qt::Key_Return});
        EXPECT_TRUE(modal.messages.empty());
        EXPECT_EQ(panel().drive().route().RouteText, u"04"_qs);
        EXPECT_EQ(currentStop(), 2);
        EXPECT_EQ(board().fareCell(2).Value(), QVariant(22));

        // Tab keys the other display: here the route, which it empties for a new entry.
        type(*window, {Qt::Key_Tab});
        EXPECT_EQ(panel().keypadDisplay(0).text(), QString());
        EXPECT_EQ(panel().keypadDisplay(2).text(), u"2"_qs);
        type(*window, {Qt::Key_Tab, Qt::Key_1});
        EXPECT_EQ(panel().keypadDisplay(2).text(), u"1"_qs);
        type(*window, {Qt::Key_R});
    }
}

TEST_F(PanelKeysTest, SteppingKeysMoveLikeTheirButtons) {
    type(panel(), {Qt::Key_R, Qt::Key_4, Qt::Key_K, Qt::Key_1, Qt::Key_Enter});
    ASSERT_EQ(currentStop(), 1);
    struct Case {
        Qt::Key key;
        qint16 stop;
    };
    const Case cases[] = {{Qt::Key_Right, 2},    {Qt::Key_Space, 3}, {Qt::Key_PageDown, 4},
                          {Qt::Key_PageDown, 5}, {Qt::Key_Right, 5}, {Qt::Key_Left, 4},
                          {Qt::Key_PageUp, 3}};
    for (const Case& c : cases) {
        type(board(), {c.key});
        EXPECT_EQ(currentStop(), c.stop) << QTest::toString(QKeySequence(c.key));
    }
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(31));
}

// Before the first route set the stepping and clear buttons are disabled, so are their keys;
// while the display is cleared the entry keys do nothing either.
TEST_F(PanelKeysTest, AKeyOfADisabledButtonDoesNothing) {
    type(panel(), {Qt::Key_Right, Qt::Key_Escape});
    EXPECT_EQ(currentStop(), 1);
    EXPECT_FALSE(panel().displayClearButton().isChecked());

    type(panel(), {Qt::Key_R, Qt::Key_4, Qt::Key_K, Qt::Key_1, Qt::Key_Return, Qt::Key_Escape});
    ASSERT_TRUE(panel().displayClearButton().isChecked());
    type(board(), {Qt::Key_R, Qt::Key_7, Qt::Key_Right, Qt::Key_Return});
    EXPECT_EQ(panel().keypadDisplay(0).text(), u"4"_qs);
    EXPECT_EQ(currentStop(), 1);
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(QString()));
    type(board(), {Qt::Key_Escape});
    EXPECT_FALSE(panel().displayClearButton().isChecked());
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(11));
}

TEST_F(PanelKeysTest, TheKeypadBehindTheDigitListsTakesNoKeys) {
    panel().switchEntryFrame(1);
    type(panel(), {Qt::Key_R, Qt::Key_4});
    EXPECT_EQ(panel().keypadDisplay(0).text(), QString());
    // Enter presses the lists' own "リセット": no list entry chosen is route 0, which is missing.
    type(panel(), {Qt::Key_Return});
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, u"指定した系統のデータがありません..."_qs);
}

TEST_F(PanelKeysTest, KeysPlayTheSoundOfTheirButton) {
    options().SoundReset = folder.filePath(u"reset.wav"_qs);
    ASSERT_TRUE(SoundFiles::WriteWave(options().SoundReset, 2000));
    type(board(), {Qt::Key_5});
    EXPECT_TRUE(sound::ChannelPlaying(u"S1"_qs));
}

// ">>", the backlight and "深夜料金" have keys of their own, in either window.
TEST_F(PanelKeysTest, PreviewBacklightAndNightFareKeysPressTheirButtons) {
    type(board(), {Qt::Key_P});
    EXPECT_TRUE(panel().previewToggle().isChecked());
    type(panel(), {Qt::Key_P});
    EXPECT_FALSE(panel().previewToggle().isChecked());

    // Each key in each window, every one a change.
    struct Case {
        QWidget* window;
        Qt::Key key;
        int backlight;
    };
    const Case cases[] = {{&board(), Qt::Key_F7, 2}, {&panel(), Qt::Key_F6, 1},
                          {&board(), Qt::Key_F5, 0}, {&panel(), Qt::Key_F7, 2},
                          {&board(), Qt::Key_F6, 1}, {&panel(), Qt::Key_F5, 0}};
    for (const Case& c : cases) {
        type(*c.window, {c.key}, Qt::ShiftModifier);
        EXPECT_EQ(panel().BacklightState(), c.backlight) << QTest::toString(QKeySequence(c.key));
    }

    type(board(), {Qt::Key_Y});
    EXPECT_TRUE(panel().nightFareSwitch().isChecked());
    EXPECT_TRUE(panel().drive().state().nightFare);
    type(panel(), {Qt::Key_Y});
    EXPECT_FALSE(panel().drive().state().nightFare);
}

TEST_F(PanelKeysTest, F2OpensTheOptions) {
    QSignalSpy requested(&panel(), &ControlPanel::optionsRequested);
    type(board(), {Qt::Key_F2});
    EXPECT_EQ(requested.count(), 1);
}

// The display digits go to wears a frame: the section at start-up, then the one last keyed.
TEST_F(PanelKeysTest, TheKeyedDisplayIsFramed) {
    const auto framed = [&](int display) {
        return panel().keypadDisplay(display).frameShape() == QFrame::Box;
    };
    EXPECT_TRUE(framed(2));
    EXPECT_FALSE(framed(0));
    type(panel(), {Qt::Key_R});
    EXPECT_TRUE(framed(0));
    EXPECT_FALSE(framed(2));
    type(panel(), {Qt::Key_Tab});
    EXPECT_TRUE(framed(2));
}

TEST_F(PanelKeysTest, ToolTipsNameTheKeys) {
    struct Case {
        QAbstractButton* button;
        QString tip;
    };
    const Case cases[] = {
        {&panel().keypadKey(7), u"キー: 7"_qs},
        {&panel().keypadKey(10), u"キー: R, Tab"_qs},
        {&panel().keypadKey(11), u"キー: K, Tab"_qs},
        {&panel().resetButton(0), u"キー: Return, Enter"_qs},
        {&panel().resetButton(1), u"キー: Return, Enter"_qs},
        {&panel().stepButton(1), u"キー: →, Space, PgDown"_qs},
        {&panel().stepButton(0), u"キー: ←, PgUp"_qs},
        {&panel().tapeNextButton(), u"キー: N"_qs},
        {&panel().tapeBackButton(), u"キー: B"_qs},
        {&panel().tapeStopButton(), u"キー: S"_qs},
        {&panel().optionsButton(), u"キー: F2"_qs},
        {&panel().displayClearButton(), u"キー: Esc"_qs},
        {&panel().previewToggle(), u"整理券プレビューを開きます\nキー: P"_qs},
        {&panel().backlightButton(0), u"キー: Shift+F5"_qs},
        {&panel().backlightButton(1), u"キー: Shift+F6"_qs},
        {&panel().backlightButton(2), u"キー: Shift+F7"_qs},
        {&panel().nightFareSwitch(), u"キー: Y"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.button->toolTip(), c.tip) << c.button->text().toStdString();
    // A button that changes its own tip keeps its keys in it.
    panel().previewToggle().click();
    EXPECT_EQ(panel().previewToggle().toolTip(), u"整理券プレビューを隠します\nキー: P"_qs);
}

// ← and → belong to the stepping; a scroll bar with the keyboard still moves with ↑ and ↓.
TEST_F(PanelKeysTest, AFocusedScrollBarMovesWithUpAndDown) {
    QScrollBar& bar = panel().scrollBar(1);
    type(panel(), {});
    bar.setFocus();
    const int start = bar.value();
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.value(), start);
    QTest::keyClick(&bar, Qt::Key_Up);
    EXPECT_NE(bar.value(), start);
    QTest::keyClick(&bar, Qt::Key_Down);
    EXPECT_EQ(bar.value(), start);
}

// The windows' menus list their actions: the keys add none, so every entry has its text.
TEST_F(PanelKeysTest, TheKeysAddNoEntryWithoutTextToTheWindowsMenus) {
    for (QWidget* window : {static_cast<QWidget*>(&panel()), static_cast<QWidget*>(&board())}) {
        ASSERT_EQ(window->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (const QAction* entry : window->actions()) {
            EXPECT_TRUE(entry->isSeparator() || !entry->text().isEmpty())
                << window->windowTitle().toStdString();
        }
    }
}

// "T" in either window and "降車ボタン" in either window's menu press the one stop button: the
// first lights the lamp and chimes, the others until the next stop do nothing.
TEST_F(PanelKeysTest, TAndTheMenuEntryPressTheStopButtonInEitherWindow) {
    int chimes = 0;
    panel().drive().stopAnnouncer().setOutputs({[] { return drive::StopButtonSettings{}; },
                                                [&](const QString&) { ++chimes; },
                                                [] { return false; }, [](const QString&) {}});
    type(panel(), {Qt::Key_R, Qt::Key_4, Qt::Key_K, Qt::Key_1, Qt::Key_Enter});
    for (QWidget* window : {static_cast<QWidget*>(&panel()), static_cast<QWidget*>(&board())}) {
        SCOPED_TRACE(window == &board() ? "board" : "panel");
        const QList<QAction*> entries = window->actions();
        const auto entry = std::find_if(entries.begin(), entries.end(), [](const QAction* action) {
            return action->text() == u"降車ボタン"_qs;
        });
        ASSERT_NE(entry, entries.end());
        EXPECT_EQ((*entry)->shortcut(), QKeySequence(Qt::Key_T));

        type(*window, {Qt::Key_T});
        EXPECT_TRUE(panel().drive().state().stopRequested);
        EXPECT_TRUE(board().stopLamp().Lit());
        (*entry)->trigger();
        type(*window, {Qt::Key_T});
        EXPECT_EQ(chimes, window == &board() ? 3 : 1);

        type(*window, {Qt::Key_Right});
        EXPECT_FALSE(board().stopLamp().Lit());
        (*entry)->trigger();
        EXPECT_TRUE(board().stopLamp().Lit());
        type(*window, {Qt::Key_Right});
        EXPECT_EQ(chimes, window == &board() ? 4 : 2);
    }
}
