#pragma once

#include <vector>

#include "drive/BusState.h"

namespace lcd {

struct TicketFare {
    int ticket = 0;
    // The cash fare, -1 where the route's file gives none.
    int fare = 0;
    // The IC and child rows join the cash fare here once the state carries them.
    bool operator==(const TicketFare&) const = default;
};

// The tickets in use at the stop shown, lowest first: every ticket the route's file carries
// whose fare is not 0 (0 is a ticket not issued yet). None while the display is cleared.
std::vector<TicketFare> TicketsInUse(const drive::BusState& state);

// The pages `count` tickets take at `perPage` a page; always at least one.
int PagesFor(int count, int perPage);

}  // namespace lcd
