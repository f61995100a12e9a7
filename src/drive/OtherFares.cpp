/*
 * Works out the child and IC fares that go with each cell write, in an array indexed directly by
 * cell number. It tells fares from information digits purely by their position in `writes`, so it
 * depends on the order `CellWrites` produces.
 */
#include "drive/OtherFares.h"

#include <algorithm>

#include "fares/ChildFare.h"

namespace drive {

std::array<CellFares, Options::CellCount + 1> OtherFares(const std::vector<CellWrite>& writes,
                                                         const FareRecord& stop,
                                                         const FareRecord* icStop,
                                                         const RouteState& route, bool nightFare,
                                                         int childUnit) {
    std::array<CellFares, Options::CellCount + 1> fares{};
    // CellWrites gives the fare cells first, from the start section up to cell 32, then the
    // information digits.
    const size_t fareCells =
        static_cast<size_t>(std::max(0, 32 - std::max<int>(route.StartSection, 1) + 1));
    // Start section 30 makes the first 3 writes fares; 1 or less makes it 32.
    for (size_t i = 0; i < writes.size(); ++i) {
        const int cell = writes[i].cell;
        // Clears what an earlier fare write left when an information digit takes the same cell.
        fares[cell] = {};
        if (i >= fareCells)
            continue;
        // Starts from the undoubled column, since the write's value already has the night fare
        // applied.
        fares[cell].child = fares::ChildFare(stop.Column(cell), childUnit, nightFare);
        if (!icStop || icStop->Column(cell) == -1)
            continue;
        fares[cell].ic = fares::ShownFare(icStop->Column(cell), nightFare);
        fares[cell].icChild = fares::ChildFare(icStop->Column(cell), childUnit, nightFare);
    }
    return fares;
}

}  // namespace drive
