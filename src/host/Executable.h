#pragma once

#include <QString>

namespace host {

// The executable's file name without its extension: the model number ("714").
QString ExecutableName();

}  // namespace host
