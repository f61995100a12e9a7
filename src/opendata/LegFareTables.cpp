/*
 * Lets a feed's leg rules supply fares in two steps around the import of routes. `ChooseFares`
 * runs first, on the parsed feed: it settles where cash fares come from and, for leg rules,
 * rewrites the stops' zones, from which tickets are later numbered. `ApplyLegFares` then runs on
 * each finished part, keeps its ticket numbers, and fills in cash cells, IC cells or both from
 * `feed.Legs`.
 */
#include "opendata/LegFareTables.h"

#include <QSet>

#include "host/Failure.h"
#include "opendata/Feed.h"
#include "opendata/ImportedRoute.h"

namespace opendata {

void ChooseFares(Feed& feed, FareVersion version) {
    FareSources& sources = feed.Sources;
    const bool rules = !feed.Fares.empty() || feed.FaresWithoutRules;
    const bool legRules = !feed.Legs.empty();
    if (version == FareVersion::V2 && !legRules)
        throw Failure(Failure::FileNotFound,
                      QStringLiteral("--fares v2: the feed has no fare_leg_rules.txt"));
    sources.BothVersions = rules && legRules;
    sources.Ic = feed.Legs.hasIc();
    sources.Notes = feed.Legs.notes();
    // Leg rules give the cash fares if they are the only source or V2 is asked for; a feed with
    // both under V1 keeps its zone rules.
    sources.Cash = legRules && (!rules || version == FareVersion::V2) ? FareSources::LegRules
                   : rules                                            ? FareSources::Rules
                                                                      : FareSources::Nothing;
    if (sources.Cash != FareSources::LegRules)
        return;
    feed.Fares = FareRules();
    feed.FaresWithoutRules = false;
    // Tickets are numbered by runs of equal `Zone`, so consecutive stops with the same area key
    // will share a ticket.
    for (size_t s = 0; s < feed.Stops.size(); ++s)
        feed.Stops[s].Zone = feed.Text.add(feed.Legs.areaKey(int(s)));
}

// `stops[k]` must be the feed index of the stop in `route.Stops[k]`, and the part needs at least
// two stops, as the last two records are compared.
void ApplyLegFares(const Feed& feed, int routeIndex, std::span<const int> stops,
                   ImportedRoute& route) {
    const bool cash = feed.Sources.Cash == FareSources::LegRules;
    const bool ic = feed.Sources.Ic;
    if (!cash && !ic)
        return;
    std::vector<FareRecord>& records = route.Stops;
    // The first stop of the part to issue each ticket number, from 1.
    std::vector<int> issuers(size_t(route.TicketCount) + 1, -1);
    for (size_t k = 0; k < records.size(); ++k) {
        // Tickets 1, 1, 2 at stops 7, 8, 9 give issuers 7 for ticket 1 and 9 for ticket 2.
        int& issuer = issuers[size_t(records[k].TicketNumber)];
        if (issuer < 0)
            issuer = stops[k];
    }
    // Where a ticket's zone has no fare to itself, the lowest fare from it to a later stop.
    const auto lowestLater = [&](size_t k) {
        // The cash and IC minimums are kept apart and may come from different stops.
        LegFare lowest;
        const int origin = issuers[size_t(records[k].TicketNumber)];
        for (size_t later = k + 1; later < records.size(); ++later) {
            if (records[later].TicketNumber == records[k].TicketNumber)
                continue;
            const LegFare fare = feed.Legs.find(routeIndex, origin, stops[later]);
            if (fare.Cash && (!lowest.Cash || *fare.Cash < *lowest.Cash))
                lowest.Cash = fare.Cash;
            if (fare.Ic && (!lowest.Ic || *fare.Ic < *lowest.Ic))
                lowest.Ic = fare.Ic;
        }
        return lowest;
    };
    // These counts came from the zone rules and are taken anew; `IssuedCells` stays, since it
    // depends on ticket numbers alone.
    if (cash) {
        route.CellsWithoutFare = 0;
        route.SeveralFareCells = 0;
        route.OwnZoneCells = 0;
    }
    route.IcCellsWithoutFare = 0;
    std::vector<FareRecord> icRecords;
    const size_t last = records.size() - 1;
    // The ticket first issued at the last stop, where nobody boards.
    const int neverRidden = records[last].TicketNumber != records[last - 1].TicketNumber
                                ? records[last].TicketNumber
                                : 0;
    QSet<QByteArray> missing;
    // Stops of one ticket come together and have the same later stops of other tickets, so one
    // search serves them all.
    int lowestTicket = -1;
    LegFare lowest;
    for (size_t k = 0; k < records.size(); ++k) {
        FareRecord& record = records[k];
        FareRecord icRecord{record.StopName, record.TicketNumber, {}};
        for (int c = 1; c <= record.TicketNumber; ++c) {
            LegFare fare = feed.Legs.find(routeIndex, issuers[size_t(c)], stops[k]);
            const bool issued = k < last || c != neverRidden;
            bool ownZone = false;
            if (c == record.TicketNumber && (!fare.Cash || !fare.Ic)) {
                if (lowestTicket != c) {
                    lowestTicket = c;
                    lowest = lowestLater(k);
                }
                // Must be read before the next line fills `fare.Cash`, or no cell would count as
                // borrowed.
                ownZone = !fare.Cash && lowest.Cash;
                fare.Cash = fare.Cash ? fare.Cash : lowest.Cash;
                fare.Ic = fare.Ic ? fare.Ic : lowest.Ic;
            }
            icRecord.Columns[size_t(c - 1)] = fare.Ic.value_or(qint16(-1));
            // Counted under the same condition as `IssuedCells`, so the two are equal just when no
            // ridden cell has an IC fare.
            if (ic && issued && !fare.Ic)
                ++route.IcCellsWithoutFare;
            if (!cash)
                continue;
            record.Columns[size_t(c - 1)] = fare.Cash.value_or(qint16(-1));
            if (!issued)
                continue;
            route.SeveralFareCells += fare.SeveralPrices ? 1 : 0;
            route.OwnZoneCells += ownZone ? 1 : 0;
            if (!fare.Cash) {
                ++route.CellsWithoutFare;
                // The zero byte keeps pairs such as "1", "23" and "12", "3" distinct.
                missing.insert(feed.bytes(feed.Stops[size_t(issuers[size_t(c)])].Zone) + '\0' +
                               feed.bytes(feed.Stops[size_t(stops[k])].Zone));
            }
        }
        icRecords.push_back(std::move(icRecord));
    }
    if (cash)
        route.MissingFarePairs = int(missing.size());
    // A route without any IC fare has no IC fares to show beside its cash fares.
    if (ic && route.IcCellsWithoutFare < route.IssuedCells)
        route.IcStops = std::move(icRecords);
}

}  // namespace opendata
