/*
 * Keeps the windows and the options in one function-local registry, each made by its accessor on
 * first call and returned by reference from then on. Asking for the options dialog also brings the
 * options into being. destroyAll empties the registry, so references taken earlier dangle and the
 * next accessor call builds anew.
 */
#include "board/Windows.h"

#include <memory>

#include "announce/mdlH_Tape.h"
#include "board/Form1.h"
#include "control/frmCtl.h"
#include "settings/Options.h"
#include "settings/frmOption.h"
#include "settings/mdlIniIo.h"

namespace Windows {
namespace {

struct Registry {
    // Declared first so that it is destroyed last at process end: members go in reverse order, and
    // the dialog refers to this record.
    std::unique_ptr<Options> options;
    std::unique_ptr<frmOption> optionsDialog;
    std::unique_ptr<frmCtl> panel;
    std::unique_ptr<Form1> board;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

Form1& board() {
    Registry& r = registry();
    if (!r.board)
        r.board = std::make_unique<Form1>();
    return *r.board;
}

frmCtl& panel() {
    Registry& r = registry();
    if (!r.panel) {
        // The pointer is stored before Form_Load runs, so a call to panel() during loading finds
        // this object instead of making a second.
        r.panel = std::make_unique<frmCtl>();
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
        r.optionsDialog = std::make_unique<frmOption>(options());
        r.optionsDialog->Form_Load();
    }
    return *r.optionsDialog;
}

frmOption* createdOptionsDialog() {
    return registry().optionsDialog.get();
}

void destroyAll() {
    Registry& r = registry();
    // The panel started the speech engine, maybe still starting: it ends with the windows.
    mdlH_Tape::ReleaseSpeech();
    r.panel.reset();
    // The dialog's controls refer to the options, so it ends first.
    r.optionsDialog.reset();
    r.board.reset();
    r.options.reset();
    mdlIniIo::ForgetImage();
}

}  // namespace Windows
