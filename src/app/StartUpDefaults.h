#pragma once

#include "app/ProgramParts.h"

namespace app {

// This model's start-up defaults, then applies all options.
void ApplyStartUpDefaults(const ProgramParts& parts);

}  // namespace app
