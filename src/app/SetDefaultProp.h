#pragma once

namespace mdl714_000 {

// This model's start-up defaults, then applies all options.
void SetDefaultProp();

}  // namespace mdl714_000
