/*
 * Owns the program's long-lived objects and builds each one when its accessor is first called. An
 * accessor calls the accessors of what it needs, so panel() brings the board, the options, the
 * drive and, through the drive, the tape into being. Signals between the objects are connected
 * where the sender is made. destroyAll() takes everything down in a fixed order, after which the
 * accessors build afresh.
 */
#include "app/ProgramWindows.h"

#include <memory>

#include "app/ApplyOptions.h"
#include "app/SettingsFile.h"
#include "app/StartUpDefaults.h"
#include "board/FareBoardWindow.h"
#include "board/FareTierAlternation.h"
#include "control/AttachedTape.h"
#include "control/ControlPanel.h"
#include "control/PanelKeys.h"
#include "drive/BusDrive.h"
#include "drive/TapePlayer.h"
#include "host/Modal.h"
#include "options/Options.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/FarePage.h"
#include "settings/pages/FareTierGroup.h"
#include "settings/pages/TicketPage.h"

namespace ProgramWindows {
namespace {

// A null member means that the object has not been made yet, or was ended by destroyAll().
struct Registry {
    std::unique_ptr<Options> options;
    std::unique_ptr<drive::TapePlayer> tape;
    std::unique_ptr<drive::BusDrive> drive;
    std::unique_ptr<OptionsDialog> optionsDialog;
    std::unique_ptr<ControlPanel> panel;
    std::unique_ptr<FareBoardWindow> board;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// These steps reach board() again through parts() and panel(), so they may run only once the
// constructor has returned and the registry holds the board; before that, board() would start
// building a second one.
BoardLoadSteps boardLoadSteps() {
    return {[] { app::ApplyStartUpDefaults(parts()); }, []() -> QWidget& { return panel(); },
            [] { app::LoadIni(parts()); }};
}

}  // namespace

FareBoardWindow& board() {
    Registry& r = registry();
    if (!r.board)
        r.board = std::make_unique<FareBoardWindow>(boardLoadSteps());
    return *r.board;
}

drive::TapePlayer& tape() {
    Registry& r = registry();
    if (!r.tape) {
        r.tape = std::make_unique<drive::TapePlayer>(options());
        // The pointer is lent and the registry stays the owner, so destroyAll() detaches it before
        // the tape is deleted.
        control::AttachTape(r.tape.get());
    }
    return *r.tape;
}

drive::BusDrive& busDrive() {
    Registry& r = registry();
    if (!r.drive) {
        r.drive = std::make_unique<drive::BusDrive>(options(), tape());
        // Set before the board is connected, so a model change made by this call does not reach
        // showBus.
        r.drive->setFareTiers(drive::FareTierOptions::Load());
        QObject::connect(&r.drive->model(), &drive::BusModel::changed, &board(),
                         &FareBoardWindow::showBus);
    }
    return *r.drive;
}

ControlPanel& panel() {
    Registry& r = registry();
    if (!r.panel) {
        r.panel = std::make_unique<ControlPanel>(board(), options(), busDrive());
        // The panel's keys work in both windows; they live as long as the panel.
        new PanelKeys(*r.panel, board());
        QObject::connect(r.panel.get(), &ControlPanel::optionsRequested,
                         [] { host::runDialog(optionsDialog()); });
        QObject::connect(r.panel.get(), &ControlPanel::ending, [] { app::SaveIni(parts()); });
        // Loaded only after it is stored and connected: a call of panel() during the load finds
        // this panel, and its signals already have their receivers.
        r.panel->load();
    }
    return *r.panel;
}

Options& options() {
    Registry& r = registry();
    if (!r.options)
        r.options = std::make_unique<Options>(DefaultOptions());
    return *r.options;
}

OptionsDialog& optionsDialog() {
    Registry& r = registry();
    if (!r.optionsDialog) {
        r.optionsDialog =
            std::make_unique<OptionsDialog>(options(), app::SettingsImage().state.CustomColors);
        // The dialog has already edited the options record in place, so accepting only has to
        // apply it. The fare tiers are kept apart from that record and go to the drive and the
        // board separately.
        QObject::connect(r.optionsDialog.get(), &OptionsDialog::optionsAccepted, [] {
            ApplyOptions(parts());
            const drive::FareTierOptions& tiers = optionsDialog().farePage().fareTiers().tiers();
            busDrive().setFareTiers(tiers);
            board().fareTiers().setOn(tiers.alternateIc);
        });
        QObject::connect(
            &r.optionsDialog->ticketPage(), &TicketPage::pluginChosen,
            [](const std::optional<PluginSetting>& plugin) { panel().PluginChosen(plugin); });
        r.optionsDialog->load();
    }
    return *r.optionsDialog;
}

OptionsDialog* createdOptionsDialog() {
    return registry().optionsDialog.get();
}

// Hands out the accessors themselves without calling them, so building this creates no window.
ProgramParts parts() {
    return {&options, &board, &panel, &createdOptionsDialog};
}

void destroyAll() {
    Registry& r = registry();
    // The panel was built from the board, the options and the drive, so it ends before them.
    r.panel.reset();
    // The dialog's controls refer to the options, so it ends first.
    r.optionsDialog.reset();
    r.board.reset();
    // The drive was built on the tape and the options and must end before both.
    r.drive.reset();
    // The tape ends its engine, maybe still starting: no speech and no thread outlive it.
    control::AttachTape(nullptr);
    r.tape.reset();
    r.options.reset();
    app::ForgetSettingsImage();
}

}  // namespace ProgramWindows
