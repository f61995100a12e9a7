#pragma once

#include <QByteArray>

#include "opendata/TripTimes.h"

namespace opendata {

// The largest <route>times.csv read: a route of some hundred stops and a thousand trips a day
// writes about a megabyte.
inline constexpr qsizetype TimesFileSizeLimit = 16 * 1024 * 1024;
// The most stops a times file names: a fare table's.
inline constexpr int MaxTimesStops = 301;
// The most trips a times file lists: a busy route runs a few hundred a day on each of a few
// services.
inline constexpr qsizetype MaxTimesTrips = 20000;

// <route>times.csv, UTF-8: the header trip_id, service_id, trip_headsign and the route's stop
// names, then one row per trip with its departure at each stop ("HH:MM:SS", past 24:00 for a
// trip after midnight, empty where the feed gives none).
QByteArray WriteTimesFile(const RouteTimes& times);

// Reads such a file (also one edited since). A text that is not comma-separated, larger than
// TimesFileSizeLimit, without the three columns first or of more than MaxTimesStops stops, a
// row of another length than the header, more than MaxTimesTrips trips, a time that cannot be
// read, or a trip without any time
// throws `Failure` naming the line.
RouteTimes ReadTimesFile(const QByteArray& utf8);

}  // namespace opendata
