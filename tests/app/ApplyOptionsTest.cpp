/*
 * Checks that the values in options() arrive at the controls of the board: the ticket number
 * labels, the digit cells, the stop name display and the user panel's picture. The fixture builds
 * on StartedProgram; the tests mostly change options, call ApplyOptions on the program's parts and
 * read the widgets back. Storing an option does not by itself change the board, so the order of
 * change, apply and check matters. The label schemes are also tested directly through
 * NumberTicketLabels.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <vector>

#include "StartedProgram.h"
#include "app/ApplyOptions.h"
#include "board/BoardCells.h"
#include "board/DigitCell.h"
#include "stopname/StopNameDisplay.h"

namespace {

class ApplyingOptions : public StartedProgram {
  protected:
    // Reads the palette and not painted pixels, so it also works for labels that are hidden.
    QColor labelColor(int label) {
        return board().ticketNumberLabel(label).palette().color(QPalette::WindowText);
    }
    // A one-colour picture file for a user panel.
    QString panelFile(const QString& name, const QColor& color) {
        QImage picture(596, 244, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = dir.filePath(name);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void;
        // after a failed save the path is still returned.
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }
    // Only prepares the options: the test still has to set PanelFiles[state] and select the
    // backlight of the same number.
    void useUserPanelFor(int state) {
        options().PanelMode = {0, -1};
        options().PanelSources[state] = {0, -1};
    }
    // grab() renders the widget itself, so nothing has to be visible on a screen. With a
    // one-colour picture, one pixel is enough to tell which file is shown.
    QColor boardPixel() { return board().grab().toImage().pixelColor(590, 120); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(ApplyingOptions, StartUpDefaultsAreApplied) {
    EXPECT_EQ(options().AutoTicketNumbers, 1);
    EXPECT_EQ(options().TicketNumberColors[2], 0x0000C000);
    EXPECT_EQ(board().ticketNumberLabel(1).palette().color(QPalette::WindowText),
              toQColor(0x00008000));
    EXPECT_EQ(board().fareCell(1).litColor(), 0x0072D2F8);
    EXPECT_EQ(board().stopNameDisplay().ForeColor(), 0x0000FFFF);
    EXPECT_EQ(board().stopNameDisplay().FontMode(), -1);
}

TEST_F(ApplyingOptions, EveryOptionReachesItsControl) {
    options().AutoTicketNumbers = 0;
    options().TicketNumberScheme = 3;
    options().TicketNumberColors[0] = 0x00123456;
    // Three different values, so that a mix-up between the cell's back, base and lit colours would
    // fail below.
    options().DigitColors = {0x00102030, 0x00405060, 0x00708090};
    options().StopNameColors = {0x00111111, 0x00222222};
    options().StopNameFontMode = 2;
    options().StopNameBold = 2;  // only 1 counts as on
    ApplyOptions(ProgramWindows::parts());
    // Hidden labels still take their texts and colour.
    for (int i = 1; i <= 32; ++i) {
        EXPECT_TRUE(board().ticketNumberLabel(i).isHidden());
        EXPECT_EQ(labelColor(i), toQColor(0x00123456));
    }
    EXPECT_EQ(board().ticketNumberLabel(1).text(), QStringLiteral("な し"));
    // The clock cells count from 0 and the fare cells from 1; together they make 34 cells.
    std::vector<DigitCell*> cells{&board().clockCell(0), &board().clockCell(1)};
    for (int i = 1; i <= 32; ++i)
        cells.push_back(&board().fareCell(i));
    for (DigitCell* cell : cells) {
        EXPECT_EQ(cell->BackColor(), 0x00102030);
        EXPECT_EQ(cell->BaseForeColor(), 0x00405060);
        EXPECT_EQ(cell->litColor(), 0x00708090);
    }
    EXPECT_EQ(board().stopNameDisplay().BackColor(), 0x00111111);
    EXPECT_EQ(board().stopNameDisplay().ForeColor(), 0x00222222);
    EXPECT_EQ(board().stopNameDisplay().FontMode(), 2);
    EXPECT_FALSE(board().stopNameDisplay().FontBold());

    // The second round turns the same options back, which shows that an apply also undoes what an
    // earlier one set.
    options().AutoTicketNumbers = 2;  // a greyed box counts as on
    options().StopNameBold = 1;
    options().StopNameFontMode = -1;
    ApplyOptions(ProgramWindows::parts());
    for (int i = 1; i <= 32; ++i)
        EXPECT_FALSE(board().ticketNumberLabel(i).isHidden());
    EXPECT_TRUE(board().stopNameDisplay().FontBold());
    EXPECT_EQ(board().stopNameDisplay().FontMode(), -1);
}

TEST_F(ApplyingOptions, LabelColourFollowsTheSelectedBacklight) {
    options().TicketNumberColors = {0x00000011, 0x00000022, 0x00000033};
    // setChecked() emits no clicked signal, so the colour is checked after the apply and not after
    // a simulated click.
    panel().backlightButton(2).setChecked(true);
    ApplyOptions(ProgramWindows::parts());
    EXPECT_EQ(labelColor(9), toQColor(0x00000033));
    // Label 0 is outside the numbered labels 1 to 32 and is expected to keep its colour, which is
    // none of the three set above.
    EXPECT_EQ(labelColor(0), toQColor(0x00008000));
}

TEST_F(ApplyingOptions, LabelSchemesSwitchTheFirstLabelsFace) {
    // A lambda, so that each check reads the font anew after the label was renumbered.
    const auto first = [this] { return board().ticketNumberLabel(1).font().family(); };
    NumberTicketLabels(board(), 4, 0);
    EXPECT_EQ(board().ticketNumberLabel(1).text(), QStringLiteral("無 券"));
    EXPECT_EQ(first(), QStringLiteral("ＭＳ Ｐゴシック"));
    NumberTicketLabels(board(), 0, 1);
    EXPECT_EQ(board().ticketNumberLabel(1).text(), QStringLiteral("０１"));
    EXPECT_EQ(first(), QStringLiteral("ホルヴィク数字平体"));
    // With -1 the text from the call before is still expected, whereas 12 below leaves the first
    // label empty and the second with its number.
    NumberTicketLabels(board(), -1, 0);
    EXPECT_EQ(board().ticketNumberLabel(1).text(), QStringLiteral("０１"));
    NumberTicketLabels(board(), 12, 0);
    EXPECT_EQ(board().ticketNumberLabel(1).text(), QString());
    EXPECT_EQ(first(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(board().ticketNumberLabel(2).text(), QStringLiteral("０２"));
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(ApplyingOptions, ChangedPanelFileShowsAtTheNextApply) {
    useUserPanelFor(1);
    options().PanelFiles[1] = panelFile(QStringLiteral("red.bmp"), Qt::red);
    // A real click runs the button's handlers, so the red picture is on the board before any
    // ApplyOptions.
    panel().backlightButton(1).click();
    EXPECT_EQ(boardPixel(), QColor(Qt::red));
    options().PanelFiles[1] = panelFile(QStringLiteral("blue.bmp"), Qt::blue);
    // The new path alone must not change the board; only the apply below brings the blue picture.
    EXPECT_EQ(boardPixel(), QColor(Qt::red));
    ApplyOptions(ProgramWindows::parts());
    EXPECT_EQ(boardPixel(), QColor(Qt::blue));
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(ApplyingOptions, TwiceIsOnce) {
    useUserPanelFor(2);
    options().PanelFiles[2] = panelFile(QStringLiteral("green.bmp"), Qt::green);
    options().TicketNumberScheme = 5;
    panel().backlightButton(2).click();
    ApplyOptions(ProgramWindows::parts());
    // The whole board is compared as an image, so a second apply that shifts or repaints anything
    // differently is noticed.
    const QImage once = board().grab().toImage();
    ApplyOptions(ProgramWindows::parts());
    EXPECT_EQ(board().grab().toImage(), once);
    EXPECT_EQ(board().ticketNumberLabel(1).text(), QStringLiteral("無 券"));
    EXPECT_EQ(labelColor(32), toQColor(options().TicketNumberColors[2]));
    EXPECT_TRUE(modal.messages.empty());
}
