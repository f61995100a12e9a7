/*
 * Brings the board and the panel into line with the options record. SetProp reads the record
 * through parts, sets the ticket number labels, the cells and the stop name in turn, and ends with
 * the panel's picture if the caller wants it. Asking parts for the panel creates it if it does not
 * exist yet, whichever picture step is chosen.
 */
#include "app/SetProp.h"

#include <QLabel>

#include "board/Backlight.h"
#include "board/BoardLayout.h"
#include "board/Form1.h"
#include "board/H_Degit.h"
#include "board/mdl714_000.h"
#include "control/frmCtl.h"
#include "options/Options.h"
#include "stopname/ChimeiCtl_A.h"

namespace {

void setDigitColors(H_Degit& cell, const Options& options) {
    cell.setBackColor(options.DigitColors[0]);
    cell.setBaseForeColor(options.DigitColors[1]);
    cell.setDegitForeColor(options.DigitColors[2]);
}

}  // namespace

void SetDigitColors(Form1& board, const Options& options) {
    // The fare cells count from 1 up to and including CellCount, while the two clock cells below
    // count from 0.
    for (int i = 1; i <= BoardLayout::CellCount; ++i)
        setDigitColors(board.Degit(i), options);
    setDigitColors(board.TimeDegit(0), options);
    setDigitColors(board.TimeDegit(1), options);
}

void SetProp(const ProgramParts& parts, PanelPictureStep picture) {
    const Options& options = parts.options();
    Form1& board = parts.board();
    frmCtl& panel = parts.panel();

    for (int i = 1; i <= BoardLayout::CellCount; ++i)
        board.lblSeiriNum(i).setVisible(options.AutoTicketNumbersOn());
    mdl714_000::SeirikenNumSet(board, options.TicketNumberScheme, options.TicketNumberZeroPad);

    // The three tests run one after another: with none selected the colour stays black.
    const std::array<bool, 3> backlight = panel.BacklightSelection();
    BgrColor labelColor = 0;
    for (int state = 0; state < 3; ++state) {
        // After SetDefaultProp, a selection of {true, false, false} gives 0x00008000, and either
        // of the other two states gives 0x0000C000.
        if (backlight[state])
            labelColor = options.TicketNumberColors[state];
    }
    Backlight::ColorTicketNumbers(board, labelColor);

    SetDigitColors(board, options);

    ChimeiCtl_A& stopName = board.ChimeiCtl();
    stopName.setBackColor(options.StopNameColors[0]);
    stopName.setForeColor(options.StopNameColors[1]);
    stopName.setFontMode(options.StopNameFontMode);
    stopName.setFontBold(options.StopNameBoldOn());

    // Passes the state already selected, so the click handler runs again without changing the
    // choice.
    if (picture == PanelPictureStep::Show)
        panel.Option4_Click(panel.BacklightState());
}
