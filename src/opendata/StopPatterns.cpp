/*
 * Groups the trips of a feed by route, direction and exact run of stops. One pass over the trips
 * builds the patterns and, at the same indices, the counts of their headsigns; a second picks each
 * pattern's headsign. An order of indices is then sorted by the ids in the feed's text, and the
 * patterns are moved out in that order.
 */
#include "opendata/StopPatterns.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace opendata {

std::vector<StopPattern> FindStopPatterns(const Feed& feed) {
    std::vector<StopPattern> patterns;
    // The headsigns of each pattern's trips, and how many trips show each.
    std::vector<QHash<QByteArray, int>> headsigns;
    // Route, direction and stop indices as one key, to the pattern's place.
    QHash<QByteArray, size_t> seen;
    for (const FeedTrip& trip : feed.Trips) {
        const std::span<const int> stops = feed.stopsOf(trip);
        if (stops.empty())
            continue;
        const QByteArray direction = feed.bytes(trip.Direction);
        QByteArray key = QByteArray::number(trip.Route) + '/' + direction + '/';
        // The stop indices go in as raw memory, which is enough for a key that is used only within
        // this call.
        key.append(reinterpret_cast<const char*>(stops.data()), qsizetype(stops.size_bytes()));
        auto found = seen.constFind(key);
        if (found == seen.constEnd()) {
            found = seen.insert(key, patterns.size());
            // Built from pointer and size, the direction is a copy that owns its bytes, so the
            // pattern does not lean on the feed's memory.
            patterns.push_back(StopPattern{trip.Route,
                                           QByteArray(direction.data(), direction.size()),
                                           {},
                                           std::vector<int>(stops.begin(), stops.end()),
                                           0});
            headsigns.emplace_back();
        }
        ++patterns[*found].TripCount;
        ++headsigns[*found][feed.bytes(trip.Headsign)];
    }
    for (size_t p = 0; p < patterns.size(); ++p) {
        QByteArray sign;
        int most = 0;
        for (auto shown = headsigns[p].cbegin(); shown != headsigns[p].cend(); ++shown) {
            // A hash gives its entries in no fixed order, so ties are settled by the text: of "A"
            // and "B" with three trips each, "A" wins whichever comes up first.
            if (shown.value() > most || (shown.value() == most && shown.key() < sign)) {
                sign = shown.key();
                most = shown.value();
            }
        }
        patterns[p].Headsign = QString::fromUtf8(sign);
    }
    const auto stopIds = [&](const StopPattern& pattern) {
        std::vector<QByteArrayView> ids;
        for (const int stop : pattern.Stops)
            ids.push_back(feed.Text.view(feed.Stops[size_t(stop)].Id));
        return ids;
    };
    // Made once for each pattern, as sorting compares the same lists repeatedly. They are views
    // into the feed's text, not copies.
    std::vector<std::vector<QByteArrayView>> ids;
    for (const StopPattern& pattern : patterns)
        ids.push_back(stopIds(pattern));
    std::vector<size_t> order(patterns.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const QByteArrayView routeA = feed.Text.view(feed.Routes[size_t(patterns[a].Route)].Id);
        const QByteArrayView routeB = feed.Text.view(feed.Routes[size_t(patterns[b].Route)].Id);
        if (routeA != routeB)
            return routeA < routeB;
        if (patterns[a].Direction != patterns[b].Direction)
            return patterns[a].Direction < patterns[b].Direction;
        return ids[a] < ids[b];
    });
    std::vector<StopPattern> sorted;
    sorted.reserve(patterns.size());
    // Moved only now, since the comparison reads `patterns` and `ids` by their first positions.
    for (const size_t p : order)
        sorted.push_back(std::move(patterns[p]));
    return sorted;
}

}  // namespace opendata
