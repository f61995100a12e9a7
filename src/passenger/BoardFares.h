#pragma once

#include <array>

#include "drive/BusState.h"
#include "passenger/PassengerState.h"

class FareBoardWindow;

namespace passenger {

// The fare cells 1 .. 32 that light something, each with the ticket number over it: the
// label's text where the board shows its labels, else the cell's number (the panel picture
// carries the numbers then). Each gives its cash fare as the cell lights it (also while the
// board shows IC fares in turn), and its IC and child cash fares from `otherFares` written by
// the cell's own rules, into `state`'s fares, ic and child.
void ShowFaresOnBoard(PassengerState& state, FareBoardWindow& board,
                      const std::array<drive::CellFares, Options::CellCount + 1>& otherFares);

}  // namespace passenger
