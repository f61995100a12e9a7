/*
 * Exercises the path from the option record to the running board: a test writes fields of
 * options(), calls SetProp(), and reads the result back from the board's labels, digit cells and
 * stop name. The fixture starts the whole program first, so the defaults are already applied when
 * a test body begins. A changed field shows on the board only after SetProp() has run. The last
 * test skips the record and calls SeirikenNumSet itself.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "StartedProgram.h"
#include "board/H_Degit.h"
#include "board/mdl714_000.h"
#include "settings/SetProp.h"
#include "stopname/ChimeiCtl_A.h"

using ApplyingOptions = StartedProgram;

TEST_F(ApplyingOptions, StartUpDefaultsAreApplied) {
    EXPECT_EQ(options().AutoTicketNumbers, 1);
    EXPECT_EQ(options().TicketNumberColors[2], 0x0000C000);
    // The label carries another colour than TicketNumberColors[2], because the start-up choice is
    // not the third one.
    EXPECT_EQ(board().lblSeiriNum(1).palette().color(QPalette::WindowText), toQColor(0x00008000));
    EXPECT_EQ(board().Degit(1).DegitForeColor(), 0x0072D2F8);
    EXPECT_EQ(board().ChimeiCtl().ForeColor(), 0x0000FFFF);
    EXPECT_EQ(board().ChimeiCtl().FontMode(), -1);
}

TEST_F(ApplyingOptions, EveryOptionReachesItsControl) {
    options().AutoTicketNumbers = 0;
    options().TicketNumberScheme = 3;
    options().DigitColors = {0x00102030, 0x00405060, 0x00708090};
    options().StopNameColors = {0x00111111, 0x00222222};
    options().StopNameFontMode = 2;
    options().StopNameBold = 2;  // only 1 counts as on
    SetProp();
    for (int i = 1; i <= 32; ++i)
        EXPECT_TRUE(board().lblSeiriNum(i).isHidden());
    // The scheme is applied even while the labels are hidden, so showing them later needs no
    // second pass.
    EXPECT_EQ(board().lblSeiriNum(1).text(), QStringLiteral("な し"));
    // The first and last of the 32 cells, and both time cells, stand for the whole set.
    for (H_Degit* cell :
         {&board().Degit(1), &board().Degit(32), &board().TimeDegit(0), &board().TimeDegit(1)}) {
        EXPECT_EQ(cell->BackColor(), 0x00102030);
        EXPECT_EQ(cell->BaseForeColor(), 0x00405060);
        EXPECT_EQ(cell->DegitForeColor(), 0x00708090);
    }
    EXPECT_EQ(board().ChimeiCtl().BackColor(), 0x00111111);
    EXPECT_EQ(board().ChimeiCtl().ForeColor(), 0x00222222);
    EXPECT_EQ(board().ChimeiCtl().FontMode(), 2);
    EXPECT_FALSE(board().ChimeiCtl().FontBold());
    options().AutoTicketNumbers = 2;  // a greyed box counts as on
    options().StopNameBold = 1;
    SetProp();
    EXPECT_FALSE(board().lblSeiriNum(5).isHidden());
    EXPECT_TRUE(board().ChimeiCtl().FontBold());
}

TEST_F(ApplyingOptions, LabelColourFollowsTheSelectedBacklight) {
    options().TicketNumberColors = {0x00000011, 0x00000022, 0x00000033};
    // The checked button picks the entry: Option4(2) selects TicketNumberColors[2], here 0x33.
    panel().Option4(2).setChecked(true);
    SetProp();
    EXPECT_EQ(board().lblSeiriNum(9).palette().color(QPalette::WindowText), toQColor(0x00000033));
    // Label 0 is outside the coloured range and keeps its own colour.
    EXPECT_EQ(board().lblSeiriNum(0).palette().color(QPalette::WindowText), toQColor(0x00008000));
}

TEST_F(ApplyingOptions, LabelSchemesSwitchTheFirstLabelsFace) {
    const auto first = [this] { return board().lblSeiriNum(1).font().family(); };
    mdl714_000::SeirikenNumSet(4, 0);
    EXPECT_EQ(board().lblSeiriNum(1).text(), QStringLiteral("無 券"));
    EXPECT_EQ(first(), QStringLiteral("ＭＳ Ｐゴシック"));
    mdl714_000::SeirikenNumSet(0, 1);
    EXPECT_EQ(board().lblSeiriNum(1).text(), QStringLiteral("０１"));
    EXPECT_EQ(first(), QStringLiteral("ホルヴィク数字平体"));
    // A negative scheme leaves the text of the call before, here ０１.
    mdl714_000::SeirikenNumSet(-1, 0);
    EXPECT_EQ(board().lblSeiriNum(1).text(), QStringLiteral("０１"));
    // 12 is one past the last scheme, 11: the first label goes blank in the Gothic face, while
    // label 2 still gets its plain number.
    mdl714_000::SeirikenNumSet(12, 0);
    EXPECT_EQ(board().lblSeiriNum(1).text(), QString());
    EXPECT_EQ(first(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(board().lblSeiriNum(2).text(), QStringLiteral("０２"));
    EXPECT_TRUE(modal.messages.empty());
}
