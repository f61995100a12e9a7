#pragma once

#include "drive/BusState.h"
#include "passenger/PassengerState.h"

class FareBoardWindow;

namespace passenger {

// The fare cells 1 .. 32 that light something, each with the ticket number over it: the
// label's text where the board shows its labels, else the cell's number (the panel picture
// carries the numbers then). Each gives its cash fare as the cell lights it (also while the
// board shows IC fares in turn), and its IC and child cash fares from the bus's `otherFares`
// written by the cell's own rules, into `state`'s fares, ic and child. Then the tickets 33 and
// on of a wide fare file, which have no cell on the board, that are issued and have a fare:
// their cash fare as the bus's `fares` gives it and its child fare rounded up to `childUnit`.
void ShowFaresOnBoard(PassengerState& state, FareBoardWindow& board, const drive::BusState& bus,
                      int childUnit);

}  // namespace passenger
