#pragma once

#include <QString>
#include <vector>

namespace OpenData {

// The highest route number the keypad can enter.
inline constexpr int MaxRouteNumber = 99999;

// Route numbers for fare files in order, one per wanted name. A name that is a number from 1
// to 99999 gets that number when it is the first to ask for it; every other file gets the
// next free number after the one given to the file before it (from 1 for the first), wrapping
// after 99999. Throws `Failure` when more files are wanted than there are numbers.
std::vector<int> AssignRouteNumbers(const std::vector<QString>& wantedNames);

}  // namespace OpenData
