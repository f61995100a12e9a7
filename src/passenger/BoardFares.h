#pragma once

#include <vector>

#include "passenger/PassengerState.h"

class FareBoardWindow;

namespace passenger {

// The fare cells 1 .. 32 that light something, each with the ticket number over it: the
// label's text where the board shows its labels, else the cell's number (the panel picture
// carries the numbers then).
std::vector<PassengerState::Fare> FaresOnBoard(FareBoardWindow& board);

}  // namespace passenger
