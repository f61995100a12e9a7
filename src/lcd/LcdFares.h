#pragma once

#include <vector>

#include "drive/BusState.h"

namespace lcd {

struct TicketFare {
    int ticket = 0;
    // The cash fare, -1 where the route's file gives none.
    int fare = 0;
    // The IC and child fares of the ticket's own fare cell; none for tickets 33 and on, which
    // have no cell.
    drive::CellFares other;
    bool operator==(const TicketFare&) const = default;
};

// The tickets in use at the stop shown, lowest first: every ticket the route's file carries
// whose fare is not 0 (0 is a ticket not issued yet). None while the display is cleared.
std::vector<TicketFare> TicketsInUse(const drive::BusState& state);

// The rows under the cash fare: each that some ticket has. Every cell of the grid gets the
// same rows, so the cash fares stay in line and the page holds the same number of tickets.
struct OtherFareRows {
    bool ic = false;
    bool child = false;
    bool icChild = false;

    int count() const { return int(ic) + int(child) + int(icChild); }
};

OtherFareRows OtherRowsOf(const std::vector<TicketFare>& tickets);

// The pages `count` tickets take at `perPage` a page; always at least one.
int PagesFor(int count, int perPage);

}  // namespace lcd
