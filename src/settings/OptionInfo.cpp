#include "settings/OptionInfo.h"

#include "board/Windows.h"
#include "control/frmCtl.h"
#include "host/Failure.h"
#include "settings/OptionFields.h"
#include "settings/frmOption.h"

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
    dialog.SetPlgin(Windows::options().TicketPluginFile);
}
