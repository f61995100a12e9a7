#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "fares/FareRecord.h"
#include "fares/RouteState.h"

class FareTable;
struct Options;

namespace drive {

// What one stop puts into the fare cells, in the order it is written.
struct CellWrite {
    int cell;
    QVariant value;
    bool operator==(const CellWrite&) const = default;
};

// The fares from the start section up to cell 32 (doubled at night, except the marker -1),
// then the information digits, each overriding what its cell held; an information digit
// whose cell from the options lies outside 1 .. 32 fails with IndexOutOfRange. A doubled fare keeps
// its true value even beyond 16 bits.
std::vector<CellWrite> CellWrites(const FareRecord& stop, int stopIndex, const RouteState& route,
                                  const Options& options, bool nightFare);

// The number of tickets a route's file carries: the highest ticket number of its stops 1 ..
// `stopCount`, at most the 150 data columns. A wide file's tickets 33 and on take columns 33 and
// on.
int TicketCount(const FareTable& table, int stopCount);

// The cash fare of tickets 1 .. `ticketCount` at `stop`: its columns, doubled at night except
// the marker -1, and 0 (not issued) for the tickets below the route's start section.
std::vector<int> TicketFares(const FareRecord& stop, int ticketCount, const RouteState& route,
                             bool nightFare);

// The sound a step to `stop` plays: the fixed file, or the file for column value 1, 2 or 3
// when chosen by column; none for any other value.
std::optional<QString> StepSoundFile(const Options& options, const FareRecord& stop);

}  // namespace drive
