#include "opendata/StopPatterns.h"

#include <QHash>

namespace OpenData {

std::vector<StopPattern> FindStopPatterns(const Feed& feed) {
    std::vector<std::vector<StopPattern>> byRoute(feed.Routes.size());
    // Direction and stop indices as one key.
    QHash<QByteArray, bool> seen;
    for (const FeedTrip& trip : feed.Trips) {
        if (trip.Stops.empty())
            continue;
        QByteArray key = QByteArray::number(trip.Route) + '/' + trip.Direction + '/';
        key.append(reinterpret_cast<const char*>(trip.Stops.data()),
                   qsizetype(trip.Stops.size() * sizeof(int)));
        if (seen.contains(key))
            continue;
        seen.insert(key, true);
        byRoute[size_t(trip.Route)].push_back(
            StopPattern{trip.Route, trip.Direction, trip.Headsign, trip.Stops});
    }
    std::vector<StopPattern> patterns;
    for (std::vector<StopPattern>& route : byRoute) {
        for (StopPattern& pattern : route)
            patterns.push_back(std::move(pattern));
    }
    return patterns;
}

}  // namespace OpenData
