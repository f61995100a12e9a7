/*
 * Checks the control panel beside the board of a started program: place and captions, closing,
 * keypad and digit lists, the two scroll bars, disabled looks, the version dialog and the widening
 * for the ticket preview. Controls are driven by clicks, emitted signals or mouse events, and the
 * effect is read from the panel, the board or drawn pixels. Questions and dialogs go to the
 * fixture's modal object, which must be given its answer beforehand. The preview tests add fake
 * window frames, since the panel is placed by its frame and not by its inner area.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "FakeClock.h"
#include "FakeFrames.h"
#include "StartedProgram.h"
#include "board/DigitCell.h"
#include "control/PanelWidgets.h"
#include "control/PreviewWidening.h"
#include "desktop/GroupFrame.h"
#include "desktop/StandardLook.h"
#include "desktop/VersionDialog.h"
#include "desktop/WindowFrame.h"
#include "host/Executable.h"
#include "stopname/StopNameDisplay.h"
#include "tickets/TicketPreview.h"

using ControlPanelTest = StartedProgram;

TEST_F(ControlPanelTest, SitsAtTheBottomRightWithItsCaptions) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(panel().size(), QSize(353, 173));
    // QRect's bottom right is the last pixel inside, hence one less than the screen's width and
    // height.
    EXPECT_EQ(panel().frameGeometry().bottomRight(),
              QPoint(screen.width() - 1, screen.height() - 1));
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("集中操作盤"));
    EXPECT_EQ(board().windowTitle(),
              QStringLiteral("ヴェルタケーション - 型番:") + host::ExecutableName());
    EXPECT_FALSE(panel().displayClearButton().isEnabled());
    EXPECT_FALSE(panel().stepButton(0).isEnabled());
    EXPECT_EQ(panel().stepButton(1).text(), QStringLiteral("データ送り"));
    EXPECT_TRUE(panel().backlightButton(0).isChecked());
    // The bars start at what the stop-name display runs with.
    EXPECT_EQ(panel().scrollBar(0).value(), board().stopNameDisplay().Speed());
    EXPECT_EQ(panel().scrollBar(1).value(), board().stopNameDisplay().ScrollStartWait());
    EXPECT_EQ(panel().scrollValueLabel(0).text(), QStringLiteral("5"));
    EXPECT_EQ(panel().scrollValueLabel(1).text(), QStringLiteral("1500"));
    // Each key is clipped to its rounded face.
    const QRegion key = panel().keypadKey(5).mask();
    for (const QPoint outside :
         {QPoint(1, 1), QPoint(1, 13), QPoint(15, 1), QPoint(28, 13), QPoint(15, 25)}) {
        EXPECT_FALSE(key.contains(outside)) << outside.x() << "," << outside.y();
    }
    // (27, 24) is inside while (28, 13) and (15, 25) above are not, so the key's face ends at
    // column 27 and row 24.
    EXPECT_TRUE(key.contains(QPoint(15, 13)));
    EXPECT_TRUE(key.contains(QPoint(27, 24)));
}

TEST_F(ControlPanelTest, ClosingAsksFirst) {
    modal.answers = {host::MessageAnswer::No};
    // On a no, close() reports false, the panel stays visible and the program is not ended.
    EXPECT_FALSE(panel().close());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("ヴェルタを終了しますか？"));
    EXPECT_EQ(modal.messages[0].title, QStringLiteral("ヴェルタの終了確認"));
    EXPECT_EQ(modal.messages[0].buttons, host::MessageButtons::YesNo);
    EXPECT_EQ(endProcessCalls, 0);
    EXPECT_TRUE(panel().isVisible());

    modal.answers = {host::MessageAnswer::Yes};
    // The end is judged by the single end-process call and not by what close() returns.
    panel().close();
    EXPECT_EQ(endProcessCalls, 1);
}

// Keys 0 to 9 are digits, 10 begins the route and 11 the section; with neither pressed, digits go
// to the section. The route takes five digits and the section three, and further ones are dropped:
// 0, 0, 0, 1, 2, 3 leaves 00012. Beginning an entry again empties only that entry, so in the last
// case route 42 gives way to 9 while section 7 stays.
TEST_F(ControlPanelTest, KeypadSequences) {
    struct Case {
        std::vector<int> keys;
        QString route;
        QString section;
    };
    const Case cases[] = {
        {{1, 2}, u""_qs, u"12"_qs},
        {{10, 0, 0, 0, 1, 2, 3}, u"00012"_qs, u""_qs},
        {{11, 1, 2, 3, 4}, u""_qs, u"123"_qs},
        {{10, 4, 10}, u""_qs, u""_qs},
        {{10, 4, 2, 11, 7, 10, 9}, u"9"_qs, u"7"_qs},
    };
    for (const Case& c : cases) {
        // Builds the windows anew so that each case begins with empty displays. The old widgets
        // are gone after this, so panel() has to be asked again and no reference may be kept
        // across cases.
        ProgramWindows::destroyAll();
        ProgramWindows::board().startUp();
        for (int key : c.keys)
            panel().keypadKey(key).click();
        EXPECT_EQ(panel().keypadDisplay(0).text(), c.route);
        EXPECT_EQ(panel().keypadDisplay(2).text(), c.section);
    }
}

namespace {

// Asks the style where it puts a part of the bar, in the bar's own coordinates. The option is
// filled by hand because the bar's own function for it is protected. upsideDown must follow the
// bar, or the thumb would be reported at the mirrored place. It suits horizontal bars only.
QRect partOf(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

void mouse(QScrollBar& bar, QEvent::Type type, QPoint at) {
    // Qt reports the buttons held after the event, so a release carries none.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, bar.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &event);
}

enum class Move {
    LeftArrow,
    RightArrow,
    TroughLeftOfThumb,
    TroughRightOfThumb,
    DragLeft,
    DragRight
};

// bar 0 is the scroll speed and bar 1 the wait before scrolling starts; start is set before the
// move is made.
struct BarCase {
    const char* name;
    int bar;
    int start;
    Move move;
    int change;  // the sign of the value's change; 0: it stays
};

void PrintTo(const BarCase& row, std::ostream* out) {
    *out << row.name;
}

class ReversedBar : public StartedProgram, public testing::WithParamInterface<BarCase> {};

}  // namespace

// Every way of moving a bar agrees: toward the left end is more.
TEST_P(ReversedBar, ValueGrowsTowardTheLeft) {
    QScrollBar& bar = panel().scrollBar(GetParam().bar);
    bar.setValue(GetParam().start);
    // Measured after the start value is set, so the later difference comes from the move alone.
    const int thumbBefore = partOf(bar, QStyle::SC_ScrollBarSlider).center().x();
    const QPoint thumb = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    const auto click = [&](QPoint at) {
        mouse(bar, QEvent::MouseButtonPress, at);
        mouse(bar, QEvent::MouseButtonRelease, at);
    };
    switch (GetParam().move) {
        case Move::LeftArrow:
            // SubLine is the arrow at the left end. Normally it lowers the value, but on these
            // reversed bars it has to raise it.
            click(partOf(bar, QStyle::SC_ScrollBarSubLine).center());
            break;
        case Move::RightArrow:
            click(partOf(bar, QStyle::SC_ScrollBarAddLine).center());
            break;
        case Move::TroughLeftOfThumb:
            // Two pixels beyond the thumb's edge is in the trough. The cases start near the middle
            // of the range, so there is trough on both sides.
            click(QPoint(partOf(bar, QStyle::SC_ScrollBarSlider).left() - 2, thumb.y()));
            break;
        case Move::TroughRightOfThumb:
            click(QPoint(partOf(bar, QStyle::SC_ScrollBarSlider).right() + 2, thumb.y()));
            break;
        case Move::DragLeft:
        case Move::DragRight: {
            // Ten pixels sideways at the same height, so the pointer stays on the bar throughout
            // the drag.
            const QPoint to = thumb + QPoint(GetParam().move == Move::DragLeft ? -10 : 10, 0);
            mouse(bar, QEvent::MouseButtonPress, thumb);
            mouse(bar, QEvent::MouseMove, to);
            mouse(bar, QEvent::MouseButtonRelease, to);
            break;
        }
    }
    const int change = bar.value() - GetParam().start;
    // Reduces the change to -1, 0 or 1, so the table need not know the step sizes: from 1000 to
    // 990 gives 0 - 1 = -1.
    EXPECT_EQ((change > 0) - (change < 0), GetParam().change) << "value " << bar.value();
    const int thumbMoved = partOf(bar, QStyle::SC_ScrollBarSlider).center().x() - thumbBefore;
    // A small step may not move the thumb a whole pixel, but never the other way.
    EXPECT_FALSE(change > 0 && thumbMoved > 0) << "thumb moved " << thumbMoved;
    // Growing values belong to the left, so a value and its thumb must never move with the same
    // sign.
    EXPECT_FALSE(change < 0 && thumbMoved < 0) << "thumb moved " << thumbMoved;
    EXPECT_EQ(panel().scrollValueLabel(GetParam().bar).text(), QString::number(bar.value()));
}

// The speed bar runs from 1 to 2000, so an arrow pointing past either end must leave the value
// alone, while at 1 the left arrow still raises it.
INSTANTIATE_TEST_SUITE_P(
    Moves, ReversedBar,
    testing::Values(BarCase{"SpeedRightArrowAtOneStays", 0, 1, Move::RightArrow, 0},
                    BarCase{"SpeedLeftArrowAtOneGrows", 0, 1, Move::LeftArrow, 1},
                    BarCase{"SpeedLeftArrowAtTheLeftEndStays", 0, 2000, Move::LeftArrow, 0},
                    BarCase{"SpeedRightArrowShrinks", 0, 1000, Move::RightArrow, -1},
                    BarCase{"SpeedTroughLeftGrows", 0, 1000, Move::TroughLeftOfThumb, 1},
                    BarCase{"SpeedTroughRightShrinks", 0, 1000, Move::TroughRightOfThumb, -1},
                    BarCase{"SpeedDragLeftGrows", 0, 1000, Move::DragLeft, 1},
                    BarCase{"SpeedDragRightShrinks", 0, 1000, Move::DragRight, -1},
                    BarCase{"IntervalLeftArrowGrows", 1, 1500, Move::LeftArrow, 1},
                    BarCase{"IntervalRightArrowShrinks", 1, 1500, Move::RightArrow, -1},
                    BarCase{"IntervalTroughLeftGrows", 1, 1500, Move::TroughLeftOfThumb, 1},
                    BarCase{"IntervalTroughRightShrinks", 1, 1500, Move::TroughRightOfThumb, -1},
                    BarCase{"IntervalDragLeftGrows", 1, 1500, Move::DragLeft, 1}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(ControlPanelTest, ScrollBarsAreReversedAndDriveTheStopNameDisplay) {
    QScrollBar& speed = panel().scrollBar(0);
    EXPECT_EQ(speed.minimum(), 1);
    EXPECT_EQ(speed.maximum(), 2000);
    EXPECT_EQ(panel().scrollBar(1).maximum(), 3000);
    // At its smallest value the handle stands at the right end.
    speed.setValue(1);
    // An ordinary bar would show its minimum in the left half.
    EXPECT_GT(partOf(speed, QStyle::SC_ScrollBarSlider).center().x(), speed.width() / 2);

    // Two different values show that each bar reaches its own label and its own setting of the
    // display, unchanged.
    speed.setValue(300);
    panel().scrollBar(1).setValue(1200);
    EXPECT_EQ(panel().scrollValueLabel(0).text(), QStringLiteral("300"));
    EXPECT_EQ(panel().scrollValueLabel(1).text(), QStringLiteral("1200"));
    EXPECT_EQ(board().stopNameDisplay().Speed(), 300);
    EXPECT_EQ(board().stopNameDisplay().ScrollStartWait(), 1200);
}

TEST_F(ControlPanelTest, DoubleClickSwapsTheEntryFrames) {
    EXPECT_EQ(panel().EntryMode(), 0);
    EXPECT_TRUE(panel().entryFrame(1).isVisible());
    // Frame 1 holds the keypad and frame 0 the digit lists. A double click on the one in front
    // brings up the other, so the signal is always sent from the frame now visible.
    emit panel().entryFrame(1).doubleClicked();
    EXPECT_EQ(panel().EntryMode(), 1);
    EXPECT_TRUE(panel().entryFrame(0).isVisible());
    EXPECT_FALSE(panel().entryFrame(1).isVisible());
    emit panel().entryFrame(0).doubleClicked();
    EXPECT_EQ(panel().EntryMode(), 0);
    EXPECT_TRUE(panel().entryFrame(1).isVisible());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel().routeDigitList(i).count(), 10);
    EXPECT_EQ(panel().sectionDigitList(2).item(9)->text(), QStringLiteral("9"));
    // No digit is chosen until the user picks one, so a list's current item may be null.
    EXPECT_EQ(panel().sectionDigitList(0).currentItem(), nullptr);
}

// Start-up makes no list frame: it is made when first reached, behind the keypad until it is
// brought to the front, and its "リセット" names the same keys as the keypad's.
TEST_F(ControlPanelTest, TheListFrameIsMadeWhenFirstReached) {
    // findChildren searches the whole tree below the panel, so an empty result means that no list
    // exists yet in either frame.
    EXPECT_TRUE(panel().findChildren<QListWidget*>().isEmpty());
    panel().displayClearButton().setEnabled(true);
    panel().displayClearButton().click();
    // No list existed when the button was clicked, yet the frame must be found disabled: the state
    // has to reach a frame made late. It also stays hidden, so reaching it does not cover the
    // keypad.
    EXPECT_FALSE(panel().entryFrame(0).isEnabled());
    EXPECT_TRUE(panel().entryFrame(0).isHidden());
    EXPECT_TRUE(panel().entryFrame(1).isVisible());
    // Five route lists and three section lists, made together.
    EXPECT_EQ(panel().findChildren<QListWidget*>().size(), 8);
    // The second click takes the first one back, and the lists become usable again.
    panel().displayClearButton().click();
    emit panel().entryFrame(1).doubleClicked();
    EXPECT_TRUE(panel().entryFrame(0).isVisible());
    EXPECT_TRUE(panel().entryFrame(0).isEnabled());
    // Checked first, because two empty tips would also be equal.
    EXPECT_FALSE(panel().resetButton(1).toolTip().isEmpty());
    EXPECT_EQ(panel().resetButton(0).toolTip(), panel().resetButton(1).toolTip());
}

TEST_F(ControlPanelTest, EveryDigitOfEveryListIsVisibleAndClickable) {
    emit panel().entryFrame(1).doubleClicked();
    // Lets pending layout and resize events run, since the rectangles read below depend on them.
    QCoreApplication::processEvents();
    std::vector<QListWidget*> lists;
    for (int i = 0; i < 5; ++i)
        lists.push_back(&panel().routeDigitList(i));
    for (int i = 0; i < 3; ++i)
        lists.push_back(&panel().sectionDigitList(i));
    for (QListWidget* list : lists) {
        // visualItemRect and itemAt both work in viewport coordinates, so they are compared with
        // the viewport and not with the list widget, which includes its border.
        const QRect visible = list->viewport()->rect();
        for (int row = 0; row < 10; ++row) {
            QListWidgetItem* item = list->item(row);
            const QRect shown = list->visualItemRect(item);
            EXPECT_FALSE(shown.isEmpty()) << item->text().toStdString();
            // The whole row must fit, so all ten digits are reached without scrolling.
            EXPECT_TRUE(visible.contains(shown)) << item->text().toStdString();
            EXPECT_EQ(list->itemAt(shown.center()), item) << item->text().toStdString();
        }
    }
}

namespace {

// How many pixels of the widget's face, inside its border, are yellow of some shade.
int yellowPixels(QWidget& widget) {
    // grab() draws the widget itself, so windows or frames lying over it do not affect the count.
    const QImage face = widget.grab().toImage();
    constexpr int Border = 3;
    int count = 0;
    for (int y = Border; y < face.height() - Border; ++y) {
        for (int x = Border; x < face.width() - Border; ++x) {
            const QColor pixel = face.pixelColor(x, y);
            count += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 100;
        }
    }
    return count;
}

// Allows for a slightly shaded white: each channel needs only to be above 230.
bool isWhite(QColor color) {
    return color.red() > 230 && color.green() > 230 && color.blue() > 230;
}

}  // namespace

TEST_F(ControlPanelTest, DisabledButtonsLookDisabled) {
    const QPalette standard = desktop::StandardPalette();
    QWidget* const yellowButtons[] = {&panel().stepButton(0), &panel().stepButton(1),
                                      &panel().keypadKey(10)};
    // Disabling a parent in Qt disables its children, which is how key 10 gets its greyed look
    // here. The assertion in the loop makes sure that all three buttons are disabled before their
    // yellow is counted.
    panel().entryFrame(1).setEnabled(false);
    for (QWidget* button : yellowButtons) {
        ASSERT_FALSE(button->isEnabled());
        EXPECT_EQ(yellowPixels(*button), 0);
    }
    // The grey digit keys take the standard greyed face as well.
    EXPECT_EQ(panel().keypadKey(5).palette().color(QPalette::Disabled, QPalette::Button),
              standard.color(QPalette::Disabled, QPalette::Button));
    EXPECT_EQ(panel().keypadKey(5).palette().color(QPalette::Disabled, QPalette::ButtonText),
              standard.color(QPalette::Disabled, QPalette::ButtonText));

    // The frame comes first: a child enabled under a disabled parent stays disabled and would show
    // no yellow.
    panel().entryFrame(1).setEnabled(true);
    for (QWidget* button : yellowButtons) {
        button->setEnabled(true);
        EXPECT_GT(yellowPixels(*button), 0);
    }
}

TEST_F(ControlPanelTest, ListBarIsBlackAndTheNightFareBoxShows) {
    emit panel().entryFrame(1).doubleClicked();
    const QImage lists = panel().entryFrame(0).grab().toImage();
    EXPECT_EQ(lists.pixelColor(83, 80), QColor(0, 0, 0));

    QCheckBox& night = panel().nightFareSwitch();
    // A tick could cover the centre pixel tested below, so the box has to be empty.
    ASSERT_FALSE(night.isChecked());
    QStyleOptionButton option;
    option.initFrom(&night);
    // Takes the place of the square from the style, so the test does not depend on where a style
    // puts it within the widget.
    const QRect box = night.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &night);
    const QImage face = night.grab().toImage();
    EXPECT_TRUE(isWhite(face.pixelColor(box.center())));
}

TEST_F(ControlPanelTest, VersionDialogWithTheBoardDisabled) {
    FakeClock clock;
    // The year at the end of the text comes from the program's clock, so the date is fixed before
    // VersionText() is called.
    clock.time = QDateTime(QDate(2009, 4, 9), QTime(10, 0));
    const QStringList lines = ControlPanel::VersionText().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("型番：") + host::ExecutableName());
    EXPECT_EQ(lines[1], QStringLiteral("バージョン：1.0.0"));
    EXPECT_EQ(lines[2], QString());
    // The text ends with a line break, so splitting leaves an empty last entry and the last line
    // with words is the one before it.
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(u", 2009"_qs));
    EXPECT_EQ(lines.last(), QString());

    bool boardDisabled = false;
    QString shown;
    modal.onDialog = [&](QDialog& dialog) {
        // The board is enabled again by the time click() returns, so its state has to be noted
        // while the dialog is open.
        boardDisabled = !board().isEnabled();
        shown = dynamic_cast<VersionDialog&>(dialog).text();
        return 1;
    };
    panel().versionButton().click();
    EXPECT_TRUE(boardDisabled);
    EXPECT_TRUE(board().isEnabled());
    EXPECT_EQ(shown, ControlPanel::VersionText());
}

namespace {

// The panel under a window manager whose frames have a 1-pixel border and a 20-pixel title bar.
class FramedPanel : public StartedProgram {
  protected:
    // The window manager's frame around the panel. With these margins it is 2 pixels wider and 21
    // higher than the panel, so 353 x 173 becomes 355 x 194.
    QRect frame() { return desktop::FrameGeometry(panel()); }
    QRect screen() { return panel().screen()->geometry(); }

    FakeFrames frames{QMargins(1, 20, 1, 1)};
};

}  // namespace

TEST_F(FramedPanel, ThePreviewOfAPanelInTheCornerOpensOnTheScreen) {
    const QRect narrow = frame();
    // The test only means something for a panel in the corner, where there is no room to widen to
    // the right.
    ASSERT_EQ(narrow.bottomRight(), screen().bottomRight());
    panel().previewToggle().click();
    // The frame grows from 355 to 602 pixels with its right edge fixed, so the left edge moves 247
    // pixels left.
    EXPECT_EQ(frame().width(), 602);
    EXPECT_EQ(frame().right(), screen().right());
    EXPECT_EQ(frame().top(), narrow.top());
    // Back where it was, but the closed panel is a little wider than at start-up: it stays on
    // the screen.
    panel().previewToggle().click();
    // Moving back by the full 247 would put a frame now 361 wide 6 pixels over the right edge, so
    // the way back is shortened to end at the screen's edge.
    EXPECT_EQ(frame().width(), 361);
    EXPECT_EQ(frame().right(), screen().right());
    EXPECT_EQ(frame().top(), narrow.top());
}

TEST_F(FramedPanel, ClosingThePreviewMovesThePanelBackByItsShift) {
    // 400 pixels left of the right edge: room for the closed panel, not for the open one.
    const QPoint placed(screen().right() + 1 - 400, 50);
    desktop::MoveFrameTo(panel(), placed);
    panel().previewToggle().click();
    EXPECT_EQ(frame().topLeft(), QPoint(screen().right() + 1 - 602, 50));
    panel().previewToggle().click();
    // There is room here for the closed frame, so the 202 pixels are given back in full.
    EXPECT_EQ(frame().topLeft(), placed);
}

TEST_F(FramedPanel, APanelMovedWhileWideKeepsItsPlaceWhenNarrowed) {
    panel().previewToggle().click();
    // The panel was shifted when it opened in the corner, but this move replaces that place.
    // Giving the shift back afterwards would push the panel away from where the user put it.
    desktop::MoveFrameTo(panel(), QPoint(20, 30));
    panel().previewToggle().click();
    EXPECT_EQ(frame().topLeft(), QPoint(20, 30));
}

TEST_F(FramedPanel, APanelWithRoomOnItsRightDoesNotMove) {
    // From x = 20 the open frame reaches to 622, which needs no shift on a wider screen, so
    // closing has nothing to undo either.
    desktop::MoveFrameTo(panel(), QPoint(20, 30));
    panel().previewToggle().click();
    EXPECT_EQ(frame().topLeft(), QPoint(20, 30));
    panel().previewToggle().click();
    EXPECT_EQ(frame().topLeft(), QPoint(20, 30));
}

TEST(LeftwardShift, ByTheOverflowButNeverPastTheLeftEdge) {
    const QRect screen(0, 0, 1280, 1024);
    // The open frame would end at 925 + 602 = 1527, which is 247 past the edge at 1280.
    EXPECT_EQ(LeftwardShift(QRect(925, 830, 355, 194), 602, screen), 247);
    // Ends exactly at 678 + 602 = 1280, which still fits.
    EXPECT_EQ(LeftwardShift(QRect(678, 830, 602, 194), 602, screen), 0);
    EXPECT_EQ(LeftwardShift(QRect(100, 830, 355, 194), 602, screen), 0);
    // The overflow is 900 + 1400 - 1280 = 1020, but only 900 pixels lie to the left, so the shift
    // stops there and the right part stays off the screen.
    EXPECT_EQ(LeftwardShift(QRect(900, 0, 355, 194), 1400, screen), 900);
    // Already past the left edge: the shift must be 0 and not a negative one that moves the panel
    // right.
    EXPECT_EQ(LeftwardShift(QRect(-40, 0, 355, 194), 1400, screen), 0);
    // A second screen to the right has its own edges.
    EXPECT_EQ(LeftwardShift(QRect(2200, 0, 355, 194), 602, QRect(1280, 0, 1280, 1024)), 242);
}

// Every control is found by the name it has always been known by, an element of a control
// array by that name and its index.
TEST_F(ControlPanelTest, ControlsAreFoundByTheirKnownNames) {
    // Ties each object name to the accessor that returns the control. Renaming an object breaks
    // lookups by name even though the accessors go on working.
    const std::pair<const char*, QObject*> known[] = {
        {"Check1", &panel().displayClearButton()},
        {"Check2", &panel().nightFareSwitch()},
        {"Check4", &panel().previewToggle()},
        {"Command2_0", &panel().stepButton(0)},
        {"Command2_1", &panel().stepButton(1)},
        {"Command4", &panel().optionsButton()},
        {"Command8", &panel().versionButton()},
        {"Combo1", &panel().companyList()},
        {"Frame1_0", &panel().entryFrame(0)},
        {"Frame1_1", &panel().entryFrame(1)},
        {"Frame2", &panel().backlightGroup()},
        {"Frame6", &panel().scrollFrame()},
        {"grpH_Tape", &panel().tapeGroup()},
        {"picSeirikenPrev", &panel().ticketPreview()},
        {"CommandButton1_10", &panel().keypadKey(10)},
        {"List3_2", &panel().sectionDigitList(2)},
        {"Degit_32", &board().fareCell(32)},
        {"lblSeiriNum_1", &board().ticketNumberLabel(1)},
        {"TimeDegit_1", &board().clockCell(1)},
        {"ChimeiCtl", &board().stopNameDisplay()},
    };
    for (const auto& [name, control] : known) {
        // Searches only the window that owns the control, since the board and the panel are
        // separate trees.
        QWidget* window = board().isAncestorOf(qobject_cast<QWidget*>(control))
                              ? static_cast<QWidget*>(&board())
                              : static_cast<QWidget*>(&panel());
        // findChild looks through all levels and gives one match, or null if there is none.
        // Comparing the pointer also catches another object that bears the same name and is found
        // first.
        EXPECT_EQ(window->findChild<QObject*>(QString::fromLatin1(name)), control) << name;
    }
}
