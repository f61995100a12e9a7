#pragma once

#include <array>

#include "host/BgrColor.h"

class QWidget;

// The colour chooser's custom colours: seventeen entries, kept from one run to the next.
using CustomColorTable = std::array<BgrColor, 17>;

// The chooser's sixteen custom slots that the operator can fill; the seventeenth entry of the
// table is kept as it is.
constexpr int CustomSlotCount = 16;

// Where the chooser adds the next custom colour: the first free slot (black, as an empty table
// holds) after the last one in use; when the last slot is in use, the first free one; when all
// are in use, the one after `previous` (the slot of this chooser's last add, -1 before any).
int NextCustomSlot(const CustomColorTable& custom, int previous);

namespace desktop {

// Shows the colour chooser starting from `color`, offering the custom colours of `custom`.
// Returns non-zero when the operator confirmed; `color` then holds the choice. The chooser has
// sixteen custom slots: entries 0 .. 15 are offered and written back, whatever the answer, and
// the seventeenth stays as the table holds it. Colours added go where NextCustomSlot says, so
// colours added in earlier openings stay.
qint32 ChooseColor(QWidget* owner, BgrColor& color, CustomColorTable& custom);

}  // namespace desktop
