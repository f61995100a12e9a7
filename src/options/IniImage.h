#pragma once

#include "options/Options.h"

namespace options {

// Everything the settings file keeps: the options (its sections 1 to 6) and the state kept
// beside them (sections 7, 8, 9 and 11). Section 10, the cell count, is a constant.
struct IniImage {
    Options options;
    PersistedState state;
    bool operator==(const IniImage&) const = default;
};

}  // namespace options
