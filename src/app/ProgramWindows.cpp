#include "app/ProgramWindows.h"

#include <memory>

#include "app/SetDefaultProp.h"
#include "app/SetProp.h"
#include "app/mdlIniIo.h"
#include "board/Form1.h"
#include "control/PanelKeys.h"
#include "control/frmCtl.h"
#include "control/mdlH_Tape.h"
#include "drive/BusDrive.h"
#include "drive/TapePlayer.h"
#include "host/Modal.h"
#include "options/Options.h"
#include "settings/frmOption.h"
#include "settings/pages/TicketPage.h"

namespace ProgramWindows {
namespace {

struct Registry {
    std::unique_ptr<Options> options;
    std::unique_ptr<drive::TapePlayer> tape;
    std::unique_ptr<drive::BusDrive> drive;
    std::unique_ptr<frmOption> optionsDialog;
    std::unique_ptr<frmCtl> panel;
    std::unique_ptr<Form1> board;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

BoardLoadSteps boardLoadSteps() {
    return {[] { mdl714_000::SetDefaultProp(parts()); }, []() -> QWidget& { return panel(); },
            [] { mdlIniIo::LoadIni(parts()); }};
}

}  // namespace

Form1& board() {
    Registry& r = registry();
    if (!r.board)
        r.board = std::make_unique<Form1>(boardLoadSteps());
    return *r.board;
}

drive::TapePlayer& tape() {
    Registry& r = registry();
    if (!r.tape) {
        r.tape = std::make_unique<drive::TapePlayer>(options());
        mdlH_Tape::Attach(r.tape.get());
    }
    return *r.tape;
}

drive::BusDrive& busDrive() {
    Registry& r = registry();
    if (!r.drive) {
        r.drive = std::make_unique<drive::BusDrive>(options(), tape());
        QObject::connect(&r.drive->model(), &drive::BusModel::changed, &board(), &Form1::showBus);
    }
    return *r.drive;
}

frmCtl& panel() {
    Registry& r = registry();
    if (!r.panel) {
        r.panel = std::make_unique<frmCtl>(board(), options(), busDrive());
        // The panel's keys work in both windows; they live as long as the panel.
        new PanelKeys(*r.panel, board());
        QObject::connect(r.panel.get(), &frmCtl::optionsRequested,
                         [] { host::runDialog(optionsDialog()); });
        QObject::connect(r.panel.get(), &frmCtl::ending, [] { mdlIniIo::SaveIni(parts()); });
        r.panel->Form_Load();
    }
    return *r.panel;
}

Options& options() {
    Registry& r = registry();
    if (!r.options)
        r.options = std::make_unique<Options>(DefaultOptions());
    return *r.options;
}

frmOption& optionsDialog() {
    Registry& r = registry();
    if (!r.optionsDialog) {
        r.optionsDialog =
            std::make_unique<frmOption>(options(), mdlIniIo::Image().state.CustomColors);
        QObject::connect(r.optionsDialog.get(), &frmOption::optionsAccepted,
                         [] { SetProp(parts()); });
        QObject::connect(
            &r.optionsDialog->ticketPage(), &TicketPage::pluginChosen,
            [](const std::optional<PluginSetting>& plugin) { panel().PluginChosen(plugin); });
        r.optionsDialog->Form_Load();
    }
    return *r.optionsDialog;
}

frmOption* createdOptionsDialog() {
    return registry().optionsDialog.get();
}

ProgramParts parts() {
    return {&options, &board, &panel, &createdOptionsDialog};
}

void destroyAll() {
    Registry& r = registry();
    r.panel.reset();
    // The dialog's controls refer to the options, so it ends first.
    r.optionsDialog.reset();
    r.board.reset();
    r.drive.reset();
    // The tape ends its engine, maybe still starting: no speech and no thread outlive it.
    mdlH_Tape::Attach(nullptr);
    r.tape.reset();
    r.options.reset();
    mdlIniIo::ForgetImage();
}

}  // namespace ProgramWindows
