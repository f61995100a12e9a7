#pragma once

class FareBoardWindow;
class ControlPanel;
class OptionsDialog;
struct Options;

// The options and the windows that start-up, applying options and the settings file act on,
// as the program's window registry hands them out: the panel and the options dialog come into
// being when first asked for.
struct ProgramParts {
    Options& (*options)();
    FareBoardWindow& (*board)();
    ControlPanel& (*panel)();
    // The options dialog if it has been created, else nullptr.
    OptionsDialog* (*createdOptionsDialog)();
};
