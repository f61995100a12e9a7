#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "opendata/Feed.h"

namespace opendata {

// One distinct ordered run of stops that trips of a route make in one direction.
struct StopPattern {
    int Route = 0;
    QByteArray Direction;
    // The headsign most of its trips show, the first in text order of equals.
    QString Headsign;
    std::vector<int> Stops;
    // The trips that make it.
    int TripCount = 0;
};

// The patterns of every route in an order of their content alone, so that the same feed in
// another order of its rows gives the same: by route_id, direction_id and the stop_ids of the
// stops. Trips without stop times make none.
std::vector<StopPattern> FindStopPatterns(const Feed& feed);

}  // namespace opendata
