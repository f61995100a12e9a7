#pragma once

#include <QStringList>

class QTextStream;

namespace opendata {

// faretool's list of a day's trips: `arguments` are FOLDER ROUTE --date YYYY-MM-DD. Reads
// FOLDER/ROUTEtimes.csv and FOLDER/calendar.csv and prints the trips running that day, one a
// line: trip_id, first departure and headsign, separated by tabs, by departure. Returns a
// FareTool exit code.
int RunTrips(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace opendata
