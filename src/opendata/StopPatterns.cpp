#include "opendata/StopPatterns.h"

#include <QHash>

namespace OpenData {

std::vector<StopPattern> FindStopPatterns(const Feed& feed) {
    std::vector<std::vector<StopPattern>> byRoute(feed.Routes.size());
    // Direction and stop indices as one key, to the pattern's place in its route.
    QHash<QByteArray, size_t> seen;
    for (const FeedTrip& trip : feed.Trips) {
        if (trip.Stops.empty())
            continue;
        QByteArray key = QByteArray::number(trip.Route) + '/' + trip.Direction + '/';
        key.append(reinterpret_cast<const char*>(trip.Stops.data()),
                   qsizetype(trip.Stops.size() * sizeof(int)));
        std::vector<StopPattern>& route = byRoute[size_t(trip.Route)];
        const auto found = seen.constFind(key);
        if (found != seen.constEnd()) {
            ++route[*found].TripCount;
            continue;
        }
        seen.insert(key, route.size());
        route.push_back(StopPattern{trip.Route, trip.Direction, trip.Headsign, trip.Stops, 1});
    }
    std::vector<StopPattern> patterns;
    for (std::vector<StopPattern>& route : byRoute) {
        for (StopPattern& pattern : route)
            patterns.push_back(std::move(pattern));
    }
    return patterns;
}

}  // namespace OpenData
