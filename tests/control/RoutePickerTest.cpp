#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "FareBytes.h"
#include "StartedProgram.h"
#include "control/RouteEntry.h"
#include "control/RoutePicker.h"
#include "desktop/WindowFrame.h"

namespace {

// The started program over a fare folder of three routes, one of them refused.
class RouteList : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        board().show();
        options().FareDataFolder = folder.path();
        FareBytes three;
        three.count(3);
        for (const QString& name : {u"本町"_qs, u"市役所前"_qs, u"東町"_qs})
            three.record(name, 1, {150});
        write(u"3.hy3"_qs, three.bytes());
        write(u"12.hy3"_qs, FareBytes::route(6));
        write(u"7.hy3"_qs, FareBytes().count(0).bytes());
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static void type(QWidget& window, std::initializer_list<Qt::Key> keys) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (Qt::Key key : keys)
            QTest::keyClick(&window, key);
    }
    // F3 in `window`, then the list once read.
    RoutePicker& open(QWidget& window) {
        type(window, {Qt::Key_F3});
        RoutePicker* picker = panel().routePicker();
        EXPECT_NE(picker, nullptr);
        // The reading has ended when the list says how many routes it shows.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !picker->IsReading() && picker->Status().text().contains(u'/'); }, 5000));
        return *picker;
    }
    static QStringList shown(RoutePicker& picker) {
        QStringList rows;
        QTreeWidget& list = picker.List();
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            if (!list.topLevelItem(i)->isHidden())
                rows << list.topLevelItem(i)->text(0) + u' ' + list.topLevelItem(i)->text(1);
        }
        return rows;
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(RouteList, F3ListsTheRoutesOfTheFareFolder) {
    RoutePicker& picker = open(board());
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.windowTitle(), u"系統一覧"_qs);
    EXPECT_EQ(shown(picker),
              (QStringList{u"3 本町 → 東町"_qs, u"7 読めません: データの数が0(未登録)です"_qs,
                           u"12 停留所1 → 停留所6"_qs}));
    EXPECT_EQ(picker.List().topLevelItem(0)->text(2), u"3"_qs);
    // A refused route is shown but cannot be chosen.
    EXPECT_FALSE(picker.List().topLevelItem(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(picker.Status().text(), u"3 / 3 系統"_qs);
}

// Typed into the filter, then Enter: the route and section 1 are keyed in as by the keypad,
// brought to the front, and Enter in the panel sets the route.
TEST_F(RouteList, ChoosingKeysTheRouteReadyForReset) {
    panel().switchEntryFrame(1);
    RoutePicker& picker = open(panel());
    // Keys typed into the list's window are the filter's, never the panel's.
    picker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    ASSERT_EQ(QApplication::focusWidget(), &picker.Filter());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(picker.Filter().text(), u"1"_qs);
    EXPECT_EQ(shown(picker), QStringList{u"12 停留所1 → 停留所6"_qs});
    EXPECT_EQ(panel().keypadDisplay(2).text(), QString());
    picker.Filter().clear();
    // Japanese text arrives as the text of key events, as an input method sends it.
    for (const QChar c : u"市役所"_qs) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&picker.Filter(), &key);
    }
    EXPECT_EQ(picker.Filter().text(), u"市役所"_qs);
    EXPECT_EQ(shown(picker), QStringList{u"3 本町 → 東町"_qs});
    QTest::keyClick(&picker.Filter(), Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(panel().EntryMode(), 0);
    EXPECT_EQ(panel().keypadDisplay(0).text(), u"3"_qs);
    EXPECT_EQ(panel().keypadDisplay(2).text(), u"1"_qs);
    EXPECT_EQ(panel().Keypad().KeypadTarget(), RouteEntry::Target::Section);

    type(panel(), {Qt::Key_Return});
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(panel().drive().route().RouteText, u"3"_qs);
    EXPECT_EQ(panel().drive().table().Slot(2).StopName, u"市役所前"_qs);
}

// Down in the filter passes over the refused route to the next one.
TEST_F(RouteList, ArrowKeysInTheFilterPickFromTheList) {
    RoutePicker& picker = open(panel());
    ASSERT_EQ(picker.List().currentItem(), picker.List().topLevelItem(0));
    QTest::keyClick(&picker.Filter(), Qt::Key_Down);
    EXPECT_EQ(picker.List().currentItem(), picker.List().topLevelItem(2));
    QTest::keyClick(&picker.Filter(), Qt::Key_Enter);
    EXPECT_EQ(panel().keypadDisplay(0).text(), u"12"_qs);
}

// Esc closes the list and hands the keyboard back to the panel: the driving keys work again
// without a click, and the Esc is not the panel's "表示消去".
TEST_F(RouteList, EscClosesItAndTheDrivingKeysWorkAgain) {
    panel().KeyRoute(12);
    panel().resetButton(1).click();
    ASSERT_TRUE(modal.messages.empty());
    RoutePicker& picker = open(board());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    // Typed where the keyboard is, as a user types.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    // The panel itself, not a window of its own it shares its activation with.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &panel(); }));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Right);
    EXPECT_EQ(panel().drive().route().CurrentStop, 2);
    EXPECT_FALSE(panel().displayClearButton().isChecked());
}

// A new window the window system places itself, at (0, 0) over the board without a window
// manager: the list opens beside the panel, on the panel's screen.
TEST_F(RouteList, OpensBesideThePanelOnItsScreen) {
    const QRect screen = panel().screen()->availableGeometry();
    const QSize panelFrame = desktop::FrameGeometry(panel()).size();
    struct Case {
        const char* where;
        QPoint panelAt;
        bool above;
    };
    // The list is too wide for either side of the panel on the test screen.
    const Case cases[] = {
        {"panel at the bottom right",
         screen.bottomRight() - QPoint(panelFrame.width() - 1, panelFrame.height() - 1), true},
        {"panel at the top left", screen.topLeft(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        desktop::MoveFrameTo(panel(), c.panelAt);
        RoutePicker& picker = open(panel());
        const QRect frame = desktop::FrameGeometry(picker);
        const QRect owner = desktop::FrameGeometry(panel());
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_FALSE(frame.intersects(owner));
        EXPECT_EQ(c.above ? frame.bottom() + 1 : frame.top(),
                  c.above ? owner.top() : owner.bottom() + 1);
        picker.close();
    }
}

TEST_F(RouteList, TheKeypadDisplaysOfferItInTheirMenu) {
    for (int display : {0, 2}) {
        QLabel& label = panel().keypadDisplay(display);
        EXPECT_EQ(label.contextMenuPolicy(), Qt::ActionsContextMenu);
        ASSERT_EQ(label.actions().size(), 1);
        EXPECT_EQ(label.actions()[0]->text(), u"系統一覧..."_qs);
        EXPECT_EQ(label.actions()[0]->shortcut(), QKeySequence(Qt::Key_F3));
    }
}

TEST_F(RouteList, NothingOpensWhileTheKeypadIsDisabled) {
    write(u"4.hy3"_qs, FareBytes::route(3));
    panel().KeyRoute(4);
    panel().resetButton(1).click();
    panel().displayClearButton().click();
    ASSERT_FALSE(panel().keypadKey(RouteEntry::RouteKey).isEnabled());
    type(panel(), {Qt::Key_F3});
    EXPECT_EQ(panel().routePicker(), nullptr);
}

// The program may end while the folder is read: the window waits for the reading.
TEST_F(RouteList, EndingWhileReadingLeavesNothingRunning) {
    for (int route = 100; route < 400; ++route)
        write(QStringLiteral("%1.hy3").arg(route), FareBytes::route(20));
    type(panel(), {Qt::Key_F3});
    ASSERT_NE(panel().routePicker(), nullptr);
    panel().ShowRouteList();
    ProgramWindows::destroyAll();
}
