#include "app/OptionInfo.h"

#include <QDir>

#include "control/frmCtl.h"
#include "host/Failure.h"
#include "host/Modal.h"
#include "options/OptionFields.h"
#include "settings/frmOption.h"
#include "settings/pages/TicketPage.h"
#include "tickets/SetPlgin.h"

Options GetOptionInfo(const ProgramParts& parts) {
    return parts.options();
}

void SetOptionInfo(const ProgramParts& parts, const Options& stored) {
    frmOption* dialog = parts.createdOptionsDialog();
    frmCtl& panel = parts.panel();
    // The board shows the restored panel at once, in the backlight state now selected.
    const auto showBacklight = [&panel] { panel.Option4_Click(panel.BacklightState()); };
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
    const std::optional<PluginSetting> plugin = SetPlgin(pluginFile);
    if (!plugin) {
        if (!pluginFile.isEmpty()) {
            host::showMessage(
                QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"),
                QStringLiteral("プラグインロードエラー"), host::MessageIcon::Error,
                host::MessageButtons::Ok,
                host::FileFailureDetails(QDir::toNativeSeparators(pluginFile),
                                         PluginRefusal(pluginFile)));
        }
        return;
    }
    if (dialog)
        dialog->ticketPage().ShowPlugin(*plugin);
    panel.TakePlugin(*plugin);
}
