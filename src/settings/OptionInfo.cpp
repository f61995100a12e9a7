#include "settings/OptionInfo.h"

#include "board/Windows.h"
#include "control/frmCtl.h"
#include "host/Failure.h"
#include "settings/OptionFields.h"
#include "settings/frmOption.h"
#include "settings/pages/TicketPage.h"
#include "tickets/SetPlgin.h"

namespace {

TicketPageControls controlsOf(TicketPage& page) {
    return {page.chkUseSeiriPrev(),
            page.Frame10(),
            page.txtSeiriPlgDir(),
            page.Command1(),
            page.Command11(),
            page.List1(),
            page.txtPlginComment(),
            page.Frame7(),
            {&page.Option4(0), &page.Option4(1), &page.Option4(2)},
            page.Label10(),
            page.Command7()};
}

}  // namespace

Options GetOptionInfo() {
    return Windows::options();
}

void SetOptionInfo(const Options& stored) {
    frmOption& dialog = Windows::optionsDialog();
    frmCtl& panel = Windows::panel();
    // The board shows the restored panel at once, in the backlight state now selected.
    const auto showBacklight = [&panel] {
        const std::array<bool, 3> selected = panel.BacklightSelection();
        panel.Option4_Click(selected[0] ? 0 : selected[1] ? 1 : 2);
    };
    try {
        StoreOptionFields(stored, Windows::options(), showBacklight);
    } catch (const Failure&) {
        dialog.ShowOptions();
        throw;
    }
    dialog.ShowOptions();
    // The page describes the stored plug-in; a file that is gone or refused leaves it empty.
    TicketPageControls controls = controlsOf(dialog.ticketPage());
    SetPlgin(Windows::options().TicketPluginFile, controls, panel);
}
