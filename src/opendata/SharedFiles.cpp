/*
 * Finds routes that repeat an earlier one by grouping them under end stop names and stop count,
 * and comparing in full only within a group; each route needs at least one stop.
 */
#include "opendata/SharedFiles.h"

#include <QHash>

namespace opendata {

std::vector<int> FindSharedFiles(const std::vector<ImportedRoute>& routes) {
    std::vector<int> shared(routes.size(), -1);
    // Routes of equal ends and length, the only ones worth comparing whole.
    QHash<QString, std::vector<int>> alike;
    for (size_t i = 0; i < routes.size(); ++i) {
        const ImportedRoute& route = routes[i];
        const QString ends = route.Stops.front().StopName + QChar(0) + route.Stops.back().StopName +
                             QChar(0) + QString::number(route.Stops.size());
        std::vector<int>& earlier = alike[ends];
        for (const int candidate : earlier) {
            const ImportedRoute& other = routes[size_t(candidate)];
            if (other.Stops == route.Stops && other.IcStops == route.IcStops &&
                other.Announcements == route.Announcements) {
                shared[i] = candidate;
                break;
            }
        }
        // Only routes without an equal become candidates, so a result points at a route whose own
        // result is -1: of three equal routes 0, 1 and 2, both later ones give 0.
        if (shared[i] < 0)
            earlier.push_back(int(i));
    }
    return shared;
}

}  // namespace opendata
