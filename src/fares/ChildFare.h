#pragma once

#include <optional>

// Child fares are never stored: each is half the adult fare shown, rounded up to a unit of
// yen, as the board's own note says ("小児は半額 ただし5円は10円に切り上げ").
namespace fares {

// The rounding units the options offer; 10 is the default.
inline constexpr int ChildUnits[] = {1, 5, 10};
inline constexpr int DefaultChildUnit = 10;

// `unit` when it is one of ChildUnits, else DefaultChildUnit.
int CheckedChildUnit(int unit);

// The fare shown for a stored fare: doubled at night. The marker -1 stays as it is.
int ShownFare(int fare, bool night);

// The child fare for a stored fare: the night doubling first, then half, rounded up to a
// multiple of `unit` (a unit other than 1, 5 or 10 counts as 10). Nothing for a negative
// fare, which is no fare.
std::optional<int> ChildFare(int fare, int unit, bool night);

}  // namespace fares
