/*
 * Runs checks on the fare board window of a program started afresh by the StartedProgram fixture,
 * reading results back from widget state and from the pixels the cells draw. Dialogs and questions
 * are answered by the fixture's modal object, so a test sets modal.onDialog or modal.answers
 * before the action that opens one. Mouse input goes straight to a widget as events, and a double
 * click is emitted as the cell's signal. The clock tests add a fake clock and call showTime()
 * themselves, so no test waits for a timer.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include "FakeClock.h"
#include "StartedProgram.h"
#include "board/DigitCell.h"
#include "desktop/DigitSettingsDialog.h"

using BoardStartUp = StartedProgram;

namespace {

// Shifts each ASCII digit to its full-width form, whose zero is U+FF10: for 12, '1' (0x31) becomes
// 0xFF11 and '2' becomes 0xFF12. The labels are compared with this text, so plain digits would not
// match.
QString TicketText(int number) {
    QString text = QString::number(number);
    for (QChar& c : text)
        c = QChar(c.unicode() - u'0' + 0xFF10);
    return text;
}

}  // namespace

TEST_F(BoardStartUp, RoundedBoardAtTheTopLeft) {
    EXPECT_EQ(board().pos(), QPoint(0, 0));
    EXPECT_EQ(board().size(), QSize(596, 244));
    // The last pixel of a 596 x 244 board is (595, 243), so the four corners tested are real
    // pixels cut off by the mask. (6, 0) and (0, 6) limit the rounding: six pixels along an edge
    // the board must already be whole.
    const QRegion region = board().mask();
    for (const QPoint corner : {QPoint(0, 0), QPoint(595, 0), QPoint(0, 243), QPoint(595, 243)}) {
        EXPECT_FALSE(region.contains(corner)) << corner.x() << "," << corner.y();
    }
    for (const QPoint inside : {QPoint(6, 0), QPoint(0, 6), QPoint(298, 122), QPoint(589, 243)}) {
        EXPECT_TRUE(region.contains(inside)) << inside.x() << "," << inside.y();
    }
    EXPECT_EQ(board().Picture().size(), QSize(596, 244));
}

TEST_F(BoardStartUp, BlankCellsAndTicketNumbers) {
    for (int i = 1; i <= 32; ++i) {
        SCOPED_TRACE(i);
        DigitCell& cell = board().fareCell(i);
        EXPECT_EQ(cell.Value(), QVariant(QString()));
        EXPECT_EQ(cell.Shift(), i == 32 ? 1 : 0);
        EXPECT_EQ(cell.digitCount(), 4);
        EXPECT_FALSE(cell.isHidden());
        const QImage face = cell.Surface();
        // A blank cell still draws its digits in the unlit colour, so one exact match of
        // BaseForeColor must turn up and none of litColor. The comparison is exact, so a blended
        // edge pixel counts as neither.
        bool unlit = false;
        bool lit = false;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                unlit |= face.pixelColor(x, y) == toQColor(cell.BaseForeColor());
                lit |= face.pixelColor(x, y) == toQColor(cell.litColor());
            }
        }
        EXPECT_TRUE(unlit);
        EXPECT_FALSE(lit);
        QLabel& label = board().ticketNumberLabel(i);
        EXPECT_EQ(label.text(), TicketText(i));
        EXPECT_FALSE(label.isHidden());
        EXPECT_EQ(label.palette().color(QPalette::WindowText), toQColor(0x00008000));
    }
    EXPECT_EQ(board().ticketNumberLabel(1).font().family(), QStringLiteral("ホルヴィク数字平体"));
    // Cells and labels are numbered from 1; element 0 of both arrays exists but must stay hidden.
    // The clock counts from 0, so its hour cell is a real one that is merely hidden at start-up,
    // with its timer stopped.
    EXPECT_TRUE(board().fareCell(0).isHidden());
    EXPECT_TRUE(board().ticketNumberLabel(0).isHidden());
    EXPECT_TRUE(board().clockCell(0).isHidden());
    EXPECT_FALSE(board().clockTimer().isActive());
}

TEST_F(BoardStartUp, ConfirmedCellDialogChangesAllCells) {
    // Gives one cell a value first, to show below that copying the dialog's settings to all cells
    // leaves their values alone.
    board().fareCell(3).setValue(5);
    bool panelDisabled = false;
    // The panel is disabled only while the dialog is open, so its state is noted inside the
    // handler and checked afterwards. The cast to a reference throws if another kind of dialog
    // opens.
    modal.onDialog = [&](QDialog& dialog) {
        panelDisabled = !panel().isEnabled();
        auto& digits = dynamic_cast<DigitSettingsDialog&>(dialog);
        digits.setZeroMode(1);
        digits.setShift(2);
        digits.setFillZero(3);
        return static_cast<int>(QDialog::Accepted);
    };
    emit board().fareCell(7).doubleClicked();
    EXPECT_TRUE(panelDisabled);
    EXPECT_TRUE(panel().isEnabled());
    for (int i = 1; i <= 32; ++i) {
        EXPECT_EQ(board().fareCell(i).ZeroMode(), 1);
        EXPECT_EQ(board().fareCell(i).Shift(), 2);
        EXPECT_EQ(board().fareCell(i).FillZero(), 3);
    }
    EXPECT_EQ(board().fareCell(3).Value(), QVariant(5));
    // The copying stops at the 32 fare cells: the clock cell keeps its own FillZero.
    EXPECT_EQ(board().clockCell(0).FillZero(), 0);
}

TEST_F(BoardStartUp, CancelledCellDialogChangesOnlyTheClickedCell) {
    modal.onDialog = [](QDialog& dialog) {
        dynamic_cast<DigitSettingsDialog&>(dialog).setFillZero(2);
        return static_cast<int>(QDialog::Rejected);
    };
    emit board().fareCell(7).doubleClicked();
    EXPECT_EQ(modal.dialogCount, 1);
    EXPECT_EQ(board().fareCell(8).Shift(), 0);
    // Cell 32 starts with Shift 1 and the other cells with 0, so settings copied from cell 7 to
    // all cells would show here as a 0.
    EXPECT_EQ(board().fareCell(32).Shift(), 1);
    EXPECT_TRUE(panel().isEnabled());

    // A cell with its user setting turned off ignores the double click: the dialog count stays at
    // 1.
    board().fareCell(9).setUserSet(false);
    emit board().fareCell(9).doubleClicked();
    EXPECT_EQ(modal.dialogCount, 1);
}

TEST_F(BoardStartUp, OnlyALeftPressOnTheBoardItselfDrags) {
    int drags = 0;
    QObject::connect(&board(), &FareBoardWindow::dragRequested, [&] { ++drags; });
    // sendEvent delivers the press at once and to exactly this widget, so the counter can be read
    // on the next line.
    const auto press = [](QWidget& target, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, at, target.mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    };
    press(board(), QPoint(300, 5), Qt::RightButton);
    EXPECT_EQ(drags, 0);
    // Qt passes a mouse press that a child ignores on to its parent, so a press on a label or cell
    // could reach the board. These two must not start a drag.
    press(board().ticketNumberLabel(4), QPoint(3, 3), Qt::LeftButton);
    press(board().fareCell(4), QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(drags, 0);
    press(board(), QPoint(300, 5), Qt::LeftButton);
    EXPECT_EQ(drags, 1);
}

TEST_F(BoardStartUp, WithoutASystemMoveTheBoardFollowsTheMouse) {
    board().show();
    // The offscreen platform, like a bare X server, refuses to move windows itself.
    ASSERT_NE(board().windowHandle(), nullptr);
    // If the platform moved the window itself, the board's own following would not be exercised,
    // so the test stops here in that case.
    ASSERT_FALSE(board().windowHandle()->startSystemMove());
    board().move(100, 50);
    const auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, board().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&board(), &event);
    };
    // With the board at (100, 50) the press is at (400, 55) on the screen and the move at (440,
    // 85). The difference of (40, 30) takes the board to (140, 80).
    send(QEvent::MouseButtonPress, QPoint(300, 5), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(340, 35), Qt::LeftButton);
    EXPECT_EQ(board().pos(), QPoint(140, 80));
    // The board has moved, so (300, 5) on it is again (440, 85) on the screen: the release happens
    // where the pointer already was. The move after it, with no button held, must leave the board
    // in place.
    send(QEvent::MouseButtonRelease, QPoint(300, 5), Qt::NoButton);
    send(QEvent::MouseMove, QPoint(200, 200), Qt::NoButton);
    EXPECT_EQ(board().pos(), QPoint(140, 80));
}

// A close asked of the board (the window manager's, for Alt+F4) is the panel's close: its
// question, and the end only on "はい". The board is never closed alone.
TEST_F(BoardStartUp, ACloseOfTheBoardIsThePanelsClose) {
    board().show();
    modal.answers = {host::MessageAnswer::No};
    EXPECT_FALSE(board().close());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].title, QStringLiteral("ヴェルタの終了確認"));
    EXPECT_TRUE(board().isVisible());
    EXPECT_EQ(endProcessCalls, 0);

    modal.answers = {host::MessageAnswer::Yes};
    // Even after a yes the board refuses its own close; the end of the program shows only as one
    // end-process call. The message list keeps growing, hence 2 here.
    EXPECT_FALSE(board().close());
    EXPECT_EQ(modal.messages.size(), 2u);
    EXPECT_EQ(endProcessCalls, 1);
}

TEST_F(BoardStartUp, PositionIsCollectedAndAppliedInTwips) {
    // A pixel is 15 twips here: 1500 / 15 = 100 and 3015 / 15 = 201. Both values are multiples of
    // 15, so the way back gives the same numbers without rounding.
    board().setWindowPosition({1500, 3015});
    EXPECT_EQ(board().pos(), QPoint(100, 201));
    const WindowPosition position = board().windowPosition();
    EXPECT_EQ(position.Left, 1500);
    EXPECT_EQ(position.Top, 3015);
}

namespace {

struct ClockCase {
    const char* name;
    QTime time;
    int hours;
    int minutes;
};

// googletest finds this by the argument's namespace and prints the case name in place of the raw
// bytes, so it has to stay in the same namespace as ClockCase.
void PrintTo(const ClockCase& row, std::ostream* out) {
    *out << row.name;
}

// Looks for a single pixel of exactly the lit colour and stops at the first; a blank cell gives
// false.
bool showsLitDigits(const DigitCell& cell) {
    const QImage face = cell.Surface();
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (face.pixelColor(x, y) == toQColor(cell.litColor()))
                return true;
        }
    }
    return false;
}

class ClockTick : public StartedProgram, public testing::WithParamInterface<ClockCase> {
  protected:
    FakeClock clock;
};

}  // namespace

TEST_P(ClockTick, PassesHoursAndMinutesAsNumbers) {
    clock.time.setTime(GetParam().time);
    board().showTime();
    EXPECT_EQ(board().clockCell(0).Value(), QVariant(GetParam().hours));
    EXPECT_EQ(board().clockCell(1).Value(), QVariant(GetParam().minutes));
    // With the default zero rule, 0 shows no lit digits.
    EXPECT_EQ(showsLitDigits(board().clockCell(1)), GetParam().minutes != 0);
}

// 9:05:30 must give 9 and 5 with the seconds dropped, and 23:59:59 must not round up to the next
// minute. The cases with minute 0 also cover the cell that stays dark.
INSTANTIATE_TEST_SUITE_P(
    Times, ClockTick,
    testing::Values(ClockCase{"TenOClock", QTime(10, 0, 0), 10, 0},
                    ClockCase{"LeadingZerosDropped", QTime(9, 5, 30), 9, 5},
                    ClockCase{"Midnight", QTime(0, 0, 0), 0, 0},
                    ClockCase{"LastSecondOfTheDay", QTime(23, 59, 59), 23, 59}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });
