/*
 * Picks the tickets to show out of the bus state, notes which kinds of other fare at least one of
 * them has, and counts the pages they fill.
 */
#include "lcd/LcdFares.h"

#include <algorithm>

namespace lcd {

std::vector<TicketFare> TicketsInUse(const drive::BusState& state) {
    std::vector<TicketFare> tickets;
    if (state.cleared)
        return tickets;
    for (size_t index = 0; index < state.fares.size(); ++index) {
        if (state.fares[index] == 0)
            continue;
        // `fares` starts at ticket 1 but `otherFares` is indexed by the ticket number itself:
        // index 4 is ticket 5, with its other fares at otherFares[5].
        const int ticket = static_cast<int>(index) + 1;
        const drive::CellFares other = ticket < int(state.otherFares.size())
                                           ? state.otherFares[size_t(ticket)]
                                           : drive::CellFares{};
        tickets.push_back({ticket, state.fares[index], other});
    }
    return tickets;
}

OtherFareRows OtherRowsOf(const std::vector<TicketFare>& tickets) {
    OtherFareRows rows;
    for (const TicketFare& ticket : tickets) {
        rows.ic = rows.ic || ticket.other.ic.has_value();
        rows.child = rows.child || ticket.other.child.has_value();
        rows.icChild = rows.icChild || ticket.other.icChild.has_value();
    }
    return rows;
}

int PagesFor(int count, int perPage) {
    // Rounds up: 25 tickets at 12 a page give (25 + 11) / 12 = 3.
    return std::max(1, (count + std::max(perPage, 1) - 1) / std::max(perPage, 1));
}

}  // namespace lcd
