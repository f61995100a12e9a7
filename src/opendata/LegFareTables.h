#pragma once

#include <span>

#include "opendata/FareSources.h"

namespace opendata {

struct Feed;
struct ImportedRoute;

// Chooses the fares of `feed`: the leg rules, where the feed has no others or `version` asks for
// them, else the fare rules, for cash; the leg rules for IC where they give IC fares. Where the
// leg rules give the cash fares, a stop's fare zone is its areas (`FareLegRules::areaKey`), so
// stops in the same areas share a ticket number. Throws `Failure` where `version` asks for leg
// rules the feed does not have.
void ChooseFares(Feed& feed, FareVersion version);

// Fills in the fares the leg rules give `route`, a part of a pattern of the route `routeIndex`
// over the stops `stops` (indices of `Feed::Stops`), whose records and ticket numbers are made:
// its cash columns and counts where the leg rules give the cash fares, and its IC records where
// they give IC fares, unless none of its cells has one. A ticket's fare is that of the first stop
// of the part to issue it.
void ApplyLegFares(const Feed& feed, int routeIndex, std::span<const int> stops,
                   ImportedRoute& route);

}  // namespace opendata
