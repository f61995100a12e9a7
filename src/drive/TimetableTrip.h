#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "opendata/TripTimes.h"

class FareTable;

namespace drive {

struct BusState;

// A trip the bus can run along its timetable: every stop with a time.
struct TimetableTrip {
    QString TripId;
    QString Headsign;
    // The date the trip's times count from: 25:10 is ten past one the night after it.
    QDate ServiceDay;
    QStringList Stops;
    // Seconds from the start of the service day, one per stop, never decreasing.
    std::vector<int> Times;
};

// `trip` of a route's times on `day`, its stops without a time given times evenly between the
// timed stops around them (the first and last untimed ones those of the nearest timed stop), a
// time earlier than the one before taken as that one.
TimetableTrip TripOf(const opendata::RouteTimes& times, const opendata::TimedTrip& trip, QDate day);

// Why the bus cannot run `trip` from where it stands, empty when it can: no route is set, the
// trip's stops are not the route's, the display is cleared, or the bus is not at the first stop.
QString TripRefusal(const TimetableTrip& trip, const BusState& state, const FareTable& table);

}  // namespace drive
