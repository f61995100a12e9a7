/*
 * Puts this model's start-up values into the options and the board's pictures, then has them
 * carried out together.
 */
#include "app/StartUpDefaults.h"

#include "app/ApplyOptions.h"
#include "board/FareBoardWindow.h"
#include "options/Options.h"
#include "settings/OptionsDialog.h"

namespace app {

void ApplyStartUpDefaults(const ProgramParts& parts) {
    Options& options = parts.options();
    options.AutoTicketNumbers = 1;
    options.TicketNumberColors = {0x00008000, 0x0000C000, 0x0000C000};
    if (OptionsDialog* dialog = parts.createdOptionsDialog())
        dialog->ShowOptions();
    FareBoardWindow& board = parts.board();
    board.setPicture(board.backlightPicture(0));
    // States 1 and 2 take over state 0's picture; ApplyOptions runs last, once options and
    // pictures are set.
    board.backlightPicture(1) = board.backlightPicture(0);
    board.backlightPicture(2) = board.backlightPicture(0);
    ApplyOptions(parts);
}

}  // namespace app
