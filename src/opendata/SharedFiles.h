#pragma once

#include <vector>

#include "opendata/ImportedRoute.h"

namespace opendata {

// For each route, the first route before it whose fare file and announcement file would hold
// the same bytes, or -1 where none does.
std::vector<int> FindSharedFiles(const std::vector<ImportedRoute>& routes);

}  // namespace opendata
