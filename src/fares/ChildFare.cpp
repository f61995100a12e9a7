#include "fares/ChildFare.h"

#include <algorithm>

namespace fares {

int CheckedChildUnit(int unit) {
    return std::ranges::count(ChildUnits, unit) > 0 ? unit : DefaultChildUnit;
}

int ShownFare(int fare, bool night) {
    return night && fare != -1 ? fare * 2 : fare;
}

std::optional<int> ChildFare(int fare, int unit, bool night) {
    if (fare < 0)
        return std::nullopt;
    const int checked = CheckedChildUnit(unit);
    // Half rounded up to the unit is the whole fare rounded up to twice the unit, halved.
    const int twice = 2 * checked;
    return (ShownFare(fare, night) + twice - 1) / twice * checked;
}

}  // namespace fares
