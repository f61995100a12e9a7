#pragma once

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <map>
#include <vector>

#include "opendata/TripTimes.h"

namespace opendata {

// The largest calendar.csv read: a feed's services for three years write a few megabytes.
inline constexpr qsizetype CalendarFileSizeLimit = 32 * 1024 * 1024;

// calendar.csv, UTF-8: the header date, service_id, then one row per service running on a
// date (YYYY-MM-DD), by date, calendar.txt's weekly services with calendar_dates.txt's
// additions and removals applied.
QByteArray WriteCalendarFile(const std::vector<ServiceDay>& days);

// The services running on each date.
using ServiceCalendar = std::map<QDate, QSet<QString>>;

// Reads such a file (also one edited since). A text that is not comma-separated, larger than
// CalendarFileSizeLimit, without the header, or a row without a date or a service throws
// `Failure` naming the line.
ServiceCalendar ReadCalendarFile(const QByteArray& utf8);

// The trips of `times` running on `date` by `calendar`, by first departure: a trip past
// midnight belongs to the date of its service day.
std::vector<TimedTrip> TripsOn(const RouteTimes& times, const ServiceCalendar& calendar,
                               QDate date);

}  // namespace opendata
