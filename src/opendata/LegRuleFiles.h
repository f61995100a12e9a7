#pragma once

#include <QStringList>

namespace opendata {

// The files of GTFS Fares v2 the import reads, after those of `FeedFileNames`.
const QStringList& LegRuleFileNames();
// The columns the format defines for the file `name` of them; 0 for another file.
int LegRuleFileColumns(const QString& name);

}  // namespace opendata
