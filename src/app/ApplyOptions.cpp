/*
 * Carries one options record out to the board; the record is only read. The ticket number labels
 * come first, then the digit cells and the stop name, and the panel picture last. The panel is
 * needed even when the picture is left out, because its backlight selection decides the label
 * colour.
 */
#include "app/ApplyOptions.h"

#include <QLabel>

#include "board/Backlight.h"
#include "board/BoardCells.h"
#include "board/DigitCell.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "options/Options.h"
#include "stopname/StopNameDisplay.h"

namespace {

void setDigitColors(DigitCell& cell, const Options& options) {
    cell.setBackColor(options.DigitColors[0]);
    cell.setBaseForeColor(options.DigitColors[1]);
    cell.setLitColor(options.DigitColors[2]);
}

}  // namespace

// Takes the options as an argument because the settings load colours the cells from the file's
// image before the live record has taken those values.
void SetDigitColors(FareBoardWindow& board, const Options& options) {
    for (int i = 1; i <= Options::CellCount; ++i)
        setDigitColors(board.fareCell(i), options);
    setDigitColors(board.clockCell(0), options);
    setDigitColors(board.clockCell(1), options);
}

void ApplyOptions(const ProgramParts& parts, PanelPictureStep picture) {
    const Options& options = parts.options();
    FareBoardWindow& board = parts.board();
    ControlPanel& panel = parts.panel();

    for (int i = 1; i <= Options::CellCount; ++i)
        board.ticketNumberLabel(i).setVisible(options.AutoTicketNumbersOn());
    NumberTicketLabels(board, options.TicketNumberScheme, options.TicketNumberZeroPad);

    // The three tests run one after another: with none selected the colour stays black.
    const std::array<bool, 3> backlight = panel.BacklightSelection();
    BgrColor labelColor = 0;
    for (int state = 0; state < 3; ++state) {
        // With {false, true, false} the labels get TicketNumberColors[1]; if two entries were set,
        // the later one would win.
        if (backlight[state])
            labelColor = options.TicketNumberColors[state];
    }
    Backlight::ColorTicketNumbers(board, labelColor);

    SetDigitColors(board, options);

    StopNameDisplay& stopName = board.stopNameDisplay();
    stopName.setBackColor(options.StopNameColors[0]);
    stopName.setForeColor(options.StopNameColors[1]);
    stopName.setFontMode(options.StopNameFontMode);
    stopName.setFontBold(options.StopNameBoldOn());

    // Last, so that a picture that fails to show leaves everything above already applied.
    if (picture == PanelPictureStep::Show)
        panel.showBacklight(panel.BacklightState());
}
