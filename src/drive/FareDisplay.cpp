/*
 * Works out what a stop shows, charges and sounds, from its fare record, the route state and the
 * options. The functions keep no state and only return values; writing the cells and playing the
 * sound are left to the caller. `CellWrites` and `TicketFares` double night fares in the same way,
 * so a change to that rule belongs in both.
 */
#include "drive/FareDisplay.h"

#include <algorithm>

#include "fares/FareTable.h"
#include "host/Failure.h"
#include "options/Options.h"

namespace drive {
namespace {

// An information digit's cell, read from the options: a fare cell 1 .. 32 or a failure.
int checkedCell(int cell) {
    if (cell < 1 || cell > 32)
        throw Failure(Failure::IndexOutOfRange);
    return cell;
}

}  // namespace

std::vector<CellWrite> CellWrites(const FareRecord& stop, int stopIndex, const RouteState& route,
                                  const Options& options, bool nightFare) {
    std::vector<CellWrite> writes;
    // A start section of 30 gives cells 30, 31 and 32, one of 33 gives no fares, and one below 1
    // begins at cell 1.
    for (int cell = route.StartSection; cell <= 32; ++cell) {
        if (cell < 1)
            continue;
        int fare = stop.Column(cell);
        // Doubling the marker would give -2, which no longer reads as the marker.
        if (nightFare && fare != -1)
            fare *= 2;
        writes.push_back({cell, fare});
    }
    if (options.StopOrderOn()) {
        // Counted from zero, stop index 5 is written as 4.
        writes.push_back({checkedCell(options.StopOrderCell()),
                          stopIndex - (options.StopOrderFromZero() ? 1 : 0)});
    }
    if (options.TicketNumberOn()) {
        writes.push_back(
            {checkedCell(options.TicketNumberCell()), static_cast<int>(stop.TicketNumber)});
    }
    if (options.RouteNumberOn())
        writes.push_back({checkedCell(options.RouteNumberCell()), route.RouteText});
    if (options.ColumnValueOn()) {
        writes.push_back({checkedCell(options.ColumnValueCell()),
                          static_cast<int>(stop.Column(options.ColumnValueColumn()))});
    }
    return writes;
}

int TicketCount(const FareTable& table, int stopCount) {
    int count = 0;
    for (int slot = 1; slot <= std::min(stopCount, FareTable::SlotCount); ++slot)
        count = std::max<int>(count, table.Slot(slot).TicketNumber);
    // Capped because `TicketFares` uses ticket numbers as column numbers.
    return std::min(count, FareRecord::ColumnCount);
}

std::vector<int> TicketFares(const FareRecord& stop, int ticketCount, const RouteState& route,
                             bool nightFare) {
    std::vector<int> fares;
    // A negative count cast to `size_t` would become a huge reservation.
    fares.reserve(size_t(std::max(ticketCount, 0)));
    for (int ticket = 1; ticket <= ticketCount; ++ticket) {
        // With start section 3, tickets 1 and 2 get 0 and ticket 3 gets column 3.
        int fare = ticket < route.StartSection ? 0 : stop.Column(ticket);
        if (nightFare && fare != -1)
            fare *= 2;
        fares.push_back(fare);
    }
    return fares;
}

std::optional<QString> StepSoundFile(const Options& options, const FareRecord& stop) {
    if (!options.StepSoundByColumn())
        return options.StepSound.File;
    const int value = stop.Column(options.StepSoundColumn());
    // The range check also protects the array index: value 2 picks `Files[1]`.
    if (value < 1 || value > 3)
        return std::nullopt;
    return options.StepSound.Files[value - 1];
}

}  // namespace drive
