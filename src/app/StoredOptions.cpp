#include "app/StoredOptions.h"

#include "control/ControlPanel.h"
#include "host/Failure.h"
#include "options/OptionFields.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/TicketPage.h"
#include "tickets/PluginSetting.h"

Options OptionsToStore(const ProgramParts& parts) {
    return parts.options();
}

void RestoreOptions(const ProgramParts& parts, const Options& stored) {
    OptionsDialog* dialog = parts.createdOptionsDialog();
    ControlPanel& panel = parts.panel();
    // The board shows the restored panel at once, in the backlight state now selected.
    const auto showBacklight = [&panel] { panel.showBacklight(panel.BacklightState()); };
    try {
        StoreOptionFields(stored, parts.options(), showBacklight);
    } catch (const Failure&) {
        if (dialog)
            dialog->ShowOptions();
        throw;
    }
    if (dialog)
        dialog->ShowOptions();
    // The panel takes the stored plug-in's preview size and companies, and so does the page
    // once the dialog exists; a file that is gone or refused changes neither and gets the
    // chooser's box with the reason, rather than a blank preview.
    const QString pluginFile = parts.options().TicketPluginFile;
    const std::optional<PluginSetting> plugin = DescribePlugin(pluginFile);
    if (!plugin) {
        if (!pluginFile.isEmpty())
            ShowPluginRefused(pluginFile);
        return;
    }
    if (dialog)
        dialog->ticketPage().ShowPlugin(*plugin);
    panel.TakePlugin(*plugin);
}
