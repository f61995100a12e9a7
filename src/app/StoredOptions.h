#pragma once

#include "app/ProgramParts.h"
#include "options/Options.h"

// The options dialog's part of the settings file: the options as they are now, and the
// stored ones put back on the dialog, in the load's order with the effects its controls have.
Options OptionsToStore(const ProgramParts& parts);

// Fails (code 380) at the first value the dialog's controls cannot take; the values before
// it are kept and shown.
void RestoreOptions(const ProgramParts& parts, const Options& stored);
