#pragma once

#include <QStringList>

class QTextStream;

namespace opendata {

// faretool's import of an open-data feed: `arguments` are FEED --out DIR [--english], where FEED
// is a GTFS-JP zip file or a folder of its text files. Writes N.hy3, Ntp.csv and Ntimes.csv for
// every route number (once where route parts share their files), DIR/calendar.csv and
// DIR/routes.csv, and prints the same
// table and a summary of the choices made. Returns a FareTool exit code.
int RunGtfsImport(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace opendata
