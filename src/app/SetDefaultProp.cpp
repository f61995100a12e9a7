/*
 * Puts fixed ticket number settings into the options and one picture into all three board slots,
 * then has SetProp carry the options to the windows.
 */
#include "app/SetDefaultProp.h"

#include "app/SetProp.h"
#include "board/Form1.h"
#include "options/Options.h"
#include "settings/frmOption.h"

namespace mdl714_000 {

void SetDefaultProp(const ProgramParts& parts) {
    Options& options = parts.options();
    options.AutoTicketNumbers = 1;
    options.TicketNumberColors = {0x00008000, 0x0000C000, 0x0000C000};
    // An existing dialog is refreshed; a missing one is not created for this.
    if (frmOption* dialog = parts.createdOptionsDialog())
        dialog->ShowOptions();
    Form1& board = parts.board();
    board.setPicture(board.imgRes(0));
    board.imgRes(1) = board.imgRes(0);
    board.imgRes(2) = board.imgRes(0);
    SetProp(parts);
}

}  // namespace mdl714_000
