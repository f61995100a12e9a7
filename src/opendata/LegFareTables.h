#pragma once

#include <span>

#include "opendata/FareLegRules.h"

namespace opendata {

struct Feed;
struct ImportedRoute;

// Which fares a feed that gives both kinds makes its cash fares of.
enum class FareVersion {
    // fare_attributes.txt and fare_rules.txt (GTFS-JP, Fares v1).
    V1,
    // fare_leg_rules.txt and the files it names (Fares v2).
    V2,
};

// Where the fare files of an import come from, for its summary.
struct FareSources {
    enum From { Nothing, Rules, LegRules };
    // The cash fares (the fare files).
    From Cash = Nothing;
    // The feed gives fares in both versions.
    bool BothVersions = false;
    // The IC fares (the IC fare files beside them), from the leg rules alone.
    bool Ic = false;
    LegRuleNotes Notes;
};

// Chooses the fares of `feed`: the leg rules, where the feed has no others or `version` asks for
// them, else the fare rules, for cash; the leg rules for IC where they give IC fares. Where the
// leg rules give the cash fares, a stop's fare zone is its areas (`FareLegRules::areaKey`), so
// stops in the same areas share a ticket number. Throws `Failure` where `version` asks for leg
// rules the feed does not have.
void ChooseFares(Feed& feed, FareVersion version);

// Fills in the fares the leg rules give `route`, a part of a pattern of the route `routeIndex`
// over the stops `stops` (indices of `Feed::Stops`), whose records and ticket numbers are made:
// its cash columns and counts where the leg rules give the cash fares, and its IC records where
// they give IC fares. A ticket's fare is that of the first stop of the part to issue it.
void ApplyLegFares(const Feed& feed, int routeIndex, std::span<const int> stops,
                   ImportedRoute& route);

}  // namespace opendata
