#include "settings/OptionInfo.h"

#include "board/Windows.h"
#include "control/frmCtl.h"
#include "host/Failure.h"
#include "settings/OptionFields.h"
#include "settings/frmOption.h"
#include "tickets/SetPlgin.h"

Options GetOptionInfo() {
    return Windows::options();
}

void SetOptionInfo(const Options& stored) {
    frmOption* dialog = Windows::createdOptionsDialog();
    frmCtl& panel = Windows::panel();
    // The board shows the restored panel at once, in the backlight state now selected.
    const auto showBacklight = [&panel] {
        const std::array<bool, 3> selected = panel.BacklightSelection();
        panel.Option4_Click(selected[0] ? 0 : selected[1] ? 1 : 2);
    };
    try {
        StoreOptionFields(stored, Windows::options(), showBacklight);
    } catch (const Failure&) {
        if (dialog)
            dialog->ShowOptions();
        throw;
    }
    // The panel takes the stored plug-in's preview size and companies, and so does the page
    // once the dialog exists; a file that is gone or refused changes neither.
    const QString& plugin = Windows::options().TicketPluginFile;
    if (dialog) {
        dialog->ShowOptions();
        dialog->SetPlgin(plugin);
    } else {
        SetPlgin(plugin, nullptr, &panel);
    }
}
