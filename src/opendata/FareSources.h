#pragma once

#include "opendata/FareLegRules.h"

namespace opendata {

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

}  // namespace opendata
