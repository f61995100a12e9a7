#pragma once

#include <QString>
#include <QStringList>

#include "opendata/GtfsImport.h"

namespace opendata {

// The fare version `--fares` names (v1 or v2) taken out of `arguments`: V1 where the option is
// not given, nothing for another value or a missing one.
std::optional<FareVersion> TakeFareVersion(QStringList& arguments);

// The one line that says why the fares of `imported` cannot be written as the feed means them,
// empty where they can: a feed without any fares, or leg rules whose products give no fare the
// board shows.
QString FareRefusal(const FeedImport& imported);

// The summary's lines of the fares: which version gave the cash fares, the IC fares and their
// routes' cells without one, and what the leg rules said that the files do not hold.
QString FareSummary(const FeedImport& imported);

}  // namespace opendata
