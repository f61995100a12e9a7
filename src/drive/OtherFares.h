#pragma once

#include <array>
#include <vector>

#include "drive/BusState.h"
#include "drive/FareDisplay.h"

namespace drive {

// The IC and child fares beside the cells `writes` (CellWrites of `stop`) lights: a fare cell
// gets the child fare of its cash fare, and the IC fare of `icStop` with its child fare when
// there is one; a cell an information digit overrides gets none, nor does the marker -1.
std::array<CellFares, Options::CellCount + 1> OtherFares(const std::vector<CellWrite>& writes,
                                                         const FareRecord& stop,
                                                         const FareRecord* icStop,
                                                         const RouteState& route, bool nightFare,
                                                         int childUnit);

}  // namespace drive
