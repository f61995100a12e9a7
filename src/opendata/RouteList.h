#pragma once

#include <QString>
#include <vector>

#include "opendata/ImportedRoute.h"

namespace OpenData {

// The table of imported routes as UTF-8 CSV, a header row and one row per fare file:
// route number, route_id, short and long name, first and last stop, headsign, stop count,
// ticket numbers, part ("1/2" for the first of two, empty for a whole pattern), stop pairs
// without a fare, fare cells with more than one price to choose from, cells from a zone to
// itself given the lowest later fare, names with substituted characters, and the other
// patterns that share the row's files (route_id/direction_id, separated by spaces).
QString WriteRouteList(const std::vector<ImportedRoute>& routes);

}  // namespace OpenData
