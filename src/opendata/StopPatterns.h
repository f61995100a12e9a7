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
    // The headsign of the first trip that makes the pattern.
    QString Headsign;
    std::vector<int> Stops;
    // The trips that make it.
    int TripCount = 0;
};

// The patterns of every route, routes in the order of routes.txt and the patterns of a route
// in the order their first trips appear in trips.txt. Trips without stop times make none.
std::vector<StopPattern> FindStopPatterns(const Feed& feed);

}  // namespace opendata
