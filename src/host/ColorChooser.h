#pragma once

#include <array>

#include "host/BgrColor.h"

class QWidget;

// The colour chooser's custom colours: seventeen entries, kept from one run to the next.
using CustomColorTable = std::array<BgrColor, 17>;

namespace ApiLib {

// Shows the colour chooser starting from `color`, offering the custom colours of `custom`.
// Returns non-zero when the operator confirmed; `color` then holds the choice. The chooser has
// sixteen custom slots: entries 0 .. 15 are offered and written back, whatever the answer, and
// the seventeenth stays as the table holds it.
qint32 Kn3ChooseColor(QWidget* owner, BgrColor& color, CustomColorTable& custom);

}  // namespace ApiLib
