#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace opendata {

// A stop of a trip without a time of its own: the feed leaves times out between timing points.
inline constexpr int NoTime = -1;
// GTFS times run past 24:00 for trips after midnight; no bus runs two days on.
inline constexpr int LatestFeedTime = 48 * 3600 - 1;

// Seconds from the start of the service day of "H:MM:SS" (or "H:MM"), hours from 0 to 47;
// NoTime for anything else.
int ParseFeedTime(QByteArrayView text);
// "HH:MM:SS", hours past 23 kept as they are (25:10:00).
QString FeedTimeText(int seconds);

// One trip of a route file: its ids, its headsign and the departure at each of the route's
// stops, in the route's order (NoTime where the feed gives none).
struct TimedTrip {
    QString TripId;
    QString ServiceId;
    QString Headsign;
    std::vector<int> Times;

    // The first time the trip gives; NoTime when it gives none.
    int FirstTime() const;
    bool operator==(const TimedTrip&) const = default;
};

// The trips of one route file and the names of its stops, as the fare file names them.
struct RouteTimes {
    QStringList Stops;
    std::vector<TimedTrip> Trips;
    bool operator==(const RouteTimes&) const = default;
};

// One service running on one date.
struct ServiceDay {
    QDate Date;
    QString ServiceId;
    bool operator==(const ServiceDay&) const = default;
};

}  // namespace opendata
