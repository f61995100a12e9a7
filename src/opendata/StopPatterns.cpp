#include "opendata/StopPatterns.h"

#include <QHash>

namespace opendata {

std::vector<StopPattern> FindStopPatterns(const Feed& feed) {
    std::vector<std::vector<StopPattern>> byRoute(feed.Routes.size());
    // Direction and stop indices as one key, to the pattern's place in its route.
    QHash<QByteArray, size_t> seen;
    for (const FeedTrip& trip : feed.Trips) {
        const std::span<const int> stops = feed.stopsOf(trip);
        if (stops.empty())
            continue;
        const QByteArray direction = feed.bytes(trip.Direction);
        QByteArray key = QByteArray::number(trip.Route) + '/' + direction + '/';
        key.append(reinterpret_cast<const char*>(stops.data()), qsizetype(stops.size_bytes()));
        std::vector<StopPattern>& route = byRoute[size_t(trip.Route)];
        const auto found = seen.constFind(key);
        if (found != seen.constEnd()) {
            ++route[*found].TripCount;
            continue;
        }
        seen.insert(key, route.size());
        route.push_back(StopPattern{trip.Route, QByteArray(direction.data(), direction.size()),
                                    feed.text(trip.Headsign),
                                    std::vector<int>(stops.begin(), stops.end()), 1});
    }
    std::vector<StopPattern> patterns;
    for (std::vector<StopPattern>& route : byRoute) {
        for (StopPattern& pattern : route)
            patterns.push_back(std::move(pattern));
    }
    return patterns;
}

}  // namespace opendata
