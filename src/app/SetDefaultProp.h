#pragma once

#include "app/ProgramParts.h"

namespace mdl714_000 {

// This model's start-up defaults, then applies all options.
void SetDefaultProp(const ProgramParts& parts);

}  // namespace mdl714_000
