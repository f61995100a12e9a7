#include "lcd/LcdFares.h"

#include <algorithm>

namespace lcd {

std::vector<TicketFare> TicketsInUse(const drive::BusState& state) {
    std::vector<TicketFare> tickets;
    if (state.cleared)
        return tickets;
    for (size_t index = 0; index < state.fares.size(); ++index) {
        if (state.fares[index] != 0)
            tickets.push_back({static_cast<int>(index) + 1, state.fares[index]});
    }
    return tickets;
}

int PagesFor(int count, int perPage) {
    return std::max(1, (count + std::max(perPage, 1) - 1) / std::max(perPage, 1));
}

}  // namespace lcd
