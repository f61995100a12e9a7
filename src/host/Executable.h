#pragma once

#include <QString>

namespace host {

// The executable's file name without its extension: the model number ("714").
QString ExecutableName();

// The folder that holds the executable.
QString ExecutableFolder();

}  // namespace host
