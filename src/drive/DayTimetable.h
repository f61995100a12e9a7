#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "opendata/TripTimes.h"

namespace drive {

// The trips of one route running on one day, as the fare folder's <route>times.csv and
// calendar.csv list them.
struct DayTimetable {
    opendata::RouteTimes Route;
    // By first departure.
    std::vector<opendata::TimedTrip> Trips;
    // Why the files could not be read, naming the file; empty when they were.
    QString Refusal;
};

DayTimetable LoadDayTimetable(const QString& fareFolder, const QString& routeNumber, QDate day);

}  // namespace drive
