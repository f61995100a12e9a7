/*
 * Builds the stop times of each trip and the dates each service runs, then turns them into one
 * timetable per route number. ReadFeedTimetable goes through the feed's files in a fixed order:
 * trips first, as the stop times are filed by the trip's position, then the two calendars.
 * TimesOfRoutes takes that result with the parsed feed and matches trips to routes by a key of
 * route, direction and stops. It relies on Trips standing in the same order as Feed::Trips, since
 * one index serves for both lists.
 */
#include "opendata/FeedTimetable.h"

#include <QHash>
#include <algorithm>
#include <set>

#include "opendata/FeedIds.h"
#include "opendata/FeedTable.h"

namespace opendata {

namespace {

// The pattern a trip makes, as a key: route_id, direction_id and its stops.
QByteArray patternKey(const QString& routeId, const QString& direction,
                      std::span<const int> stops) {
    // The zero bytes keep route "1" with direction "10" apart from route "11" with direction "0".
    // The stops go in as the raw bytes of their ints, so two keys are equal only for the same
    // stops in the same order.
    QByteArray key = routeId.toUtf8() + '\0' + direction.toUtf8() + '\0';
    key.append(reinterpret_cast<const char*>(stops.data()), qsizetype(stops.size_bytes()));
    return key;
}

FeedIds readTrips(const FeedSource& source, FeedTimetable& timetable) {
    FeedTable table(source, QStringLiteral("trips.txt"), true);
    const int id = table.column("trip_id");
    const int service = table.column("service_id", false);
    FeedIds ids;
    table.read([&](const FeedRow& row) {
        ids.add(row.transient(id));
        timetable.Trips.push_back({row.text(id), row.text(service), {}});
    });
    return ids;
}

void readTimes(const FeedSource& source, const FeedIds& trips, FeedTimetable& timetable) {
    FeedTable table(source, QStringLiteral("stop_times.txt"), true);
    const int trip = table.column("trip_id");
    const int sequence = table.column("stop_sequence");
    const int departure = table.column("departure_time", false);
    const int arrival = table.column("arrival_time", false);
    struct Visit {
        int sequence;
        int time;
    };
    std::vector<std::vector<Visit>> visits(timetable.Trips.size());
    table.read([&](const FeedRow& row) {
        const int found = trips.find(row.transient(trip));
        // Rows of trips that trips.txt does not name, or that the caller's resize cut off, are
        // passed over.
        if (found < 0 || size_t(found) >= visits.size())
            return;
        int time = ParseFeedTime(row.transient(departure));
        if (time == NoTime)
            time = ParseFeedTime(row.transient(arrival));
        visits[size_t(found)].push_back(Visit{row.transient(sequence).trimmed().toInt(), time});
    });
    // In the order the parse put the trip's stops in.
    for (size_t i = 0; i < visits.size(); ++i) {
        // Rows may come in any order in the file. Equal numbers keep their file order: 5, 1, 5
        // becomes 1, the first 5, the second 5.
        std::stable_sort(visits[i].begin(), visits[i].end(),
                         [](const Visit& a, const Visit& b) { return a.sequence < b.sequence; });
        for (const Visit& visit : visits[i])
            timetable.Trips[i].Times.push_back(visit.time);
        // Swapping with an empty vector gives the memory back at once, so the visits and the
        // finished times are not both held in full.
        std::vector<Visit>().swap(visits[i]);
    }
}

QDate feedDate(const FeedTable& table, const FeedRow& row, int column) {
    const QDate date = QDate::fromString(row.text(column).trimmed(), QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        table.fail(row, QStringLiteral("\"%1\" is not a date (YYYYMMDD)").arg(row.text(column)));
    return date;
}

void readCalendar(const FeedSource& source, FeedTimetable& timetable) {
    // The set drops a day given twice, and its order, by date and then id, is the order Days is
    // written in.
    std::set<std::pair<qint64, QString>> days;
    // Called before an insert, it keeps the set from passing MaxCalendarDays.
    const auto grow = [&](const FeedTable& table, const FeedRow& row) {
        if (qsizetype(days.size()) >= MaxCalendarDays)
            table.fail(
                row,
                QStringLiteral("more than %1 service days").arg(QString::number(MaxCalendarDays)));
    };
    FeedTable calendar(source, QStringLiteral("calendar.txt"), false);
    if (calendar.present()) {
        const int service = calendar.column("service_id");
        static const char* const WeekDays[] = {"monday", "tuesday",  "wednesday", "thursday",
                                               "friday", "saturday", "sunday"};
        std::vector<int> weekDays;
        for (const char* day : WeekDays)
            weekDays.push_back(calendar.column(day));
        const int start = calendar.column("start_date");
        const int end = calendar.column("end_date");
        calendar.read([&](const FeedRow& row) {
            bool runs[7];
            for (size_t d = 0; d < 7; ++d) {
                const QByteArray flag = row.transient(weekDays[d]).trimmed();
                if (flag != "0" && flag != "1")
                    calendar.fail(row, QStringLiteral("%1 is \"%2\", not 0 or 1")
                                           .arg(QLatin1String(WeekDays[d]), row.text(weekDays[d])));
                runs[d] = flag == "1";
            }
            const QDate first = feedDate(calendar, row, start);
            // Both ends count, hence the 1: a service from 20240101 to 20991231 stops at 20270102,
            // its 1098th date. An end before the start leaves no dates, as the loop below never
            // runs.
            const QDate last =
                std::min(feedDate(calendar, row, end), first.addDays(MaxServiceDays - 1));
            const QString id = row.text(service);
            if (id.isEmpty())
                return;
            for (QDate date = first; date <= last; date = date.addDays(1)) {
                // dayOfWeek() runs from 1 for Monday to 7 for Sunday, in the order of WeekDays.
                if (!runs[date.dayOfWeek() - 1])
                    continue;
                grow(calendar, row);
                days.insert({date.toJulianDay(), id});
            }
        });
    }
    // The exceptions come second because type 2 takes out days that calendar.txt put in. With only
    // one of the two files, the days come from it alone.
    FeedTable exceptions(source, QStringLiteral("calendar_dates.txt"), false);
    if (exceptions.present()) {
        const int service = exceptions.column("service_id");
        const int date = exceptions.column("date");
        const int type = exceptions.column("exception_type");
        exceptions.read([&](const FeedRow& row) {
            const std::pair<qint64, QString> day{feedDate(exceptions, row, date).toJulianDay(),
                                                 row.text(service)};
            if (day.second.isEmpty())
                return;
            const QByteArray kind = row.transient(type).trimmed();
            if (kind == "1") {
                grow(exceptions, row);
                days.insert(day);
            } else if (kind == "2") {
                days.erase(day);
            } else {
                exceptions.fail(
                    row,
                    QStringLiteral("exception_type \"%1\" is neither 1 nor 2").arg(row.text(type)));
            }
        });
    }
    for (const auto& [julian, id] : days)
        timetable.Days.push_back(ServiceDay{QDate::fromJulianDay(julian), id});
}

}  // namespace

FeedTimetable ReadFeedTimetable(const FeedSource& source, const Feed& feed) {
    FeedTimetable timetable;
    {
        const FeedIds trips = readTrips(source, timetable);
        // The ids keep their positions while Trips is cut to the feed's count; readTimes checks
        // for positions past the end.
        timetable.Trips.resize(std::min(timetable.Trips.size(), feed.Trips.size()));
        readTimes(source, trips, timetable);
    }
    readCalendar(source, timetable);
    return timetable;
}

std::map<int, RouteTimes> TimesOfRoutes(const Feed& feed, const FeedTimetable& timetable,
                                        const std::vector<ImportedRoute>& routes) {
    QHash<QByteArray, std::vector<size_t>> tripsOfPattern;
    for (size_t t = 0; t < feed.Trips.size() && t < timetable.Trips.size(); ++t) {
        const FeedTrip& trip = feed.Trips[t];
        tripsOfPattern[patternKey(feed.text(feed.Routes[size_t(trip.Route)].Id),
                                  feed.text(trip.Direction), feed.stopsOf(trip))]
            .push_back(t);
    }
    std::map<int, RouteTimes> times;
    for (const ImportedRoute& route : routes) {
        RouteTimes& table = times[route.Number];
        // Several routes may share a number; the first with stops names them for the table. A
        // number without trips still gets its entry.
        if (table.Stops.isEmpty()) {
            for (const FareRecord& stop : route.Stops)
                table.Stops.push_back(stop.StopName);
        }
        const auto found = tripsOfPattern.constFind(
            patternKey(route.RouteId, route.Direction, route.PatternStops));
        if (found == tripsOfPattern.constEnd())
            continue;
        for (const size_t t : *found) {
            const FeedTimetable::Trip& trip = timetable.Trips[t];
            // A part that starts at stop 2 with 3 stops takes Times[2] to Times[4], so a trip with
            // fewer than 5 times is skipped rather than read past its end.
            if (trip.Times.size() < route.FirstPatternStop + route.Stops.size())
                continue;
            TimedTrip timed{trip.Id, trip.Service, feed.text(feed.Trips[t].Headsign),
                            std::vector<int>(trip.Times.begin() + qsizetype(route.FirstPatternStop),
                                             trip.Times.begin() + qsizetype(route.FirstPatternStop +
                                                                            route.Stops.size()))};
            if (timed.FirstTime() != NoTime)
                table.Trips.push_back(std::move(timed));
        }
    }
    for (auto& [number, table] : times) {
        std::stable_sort(
            table.Trips.begin(), table.Trips.end(), [](const TimedTrip& a, const TimedTrip& b) {
                return std::pair(a.FirstTime(), a.TripId) < std::pair(b.FirstTime(), b.TripId);
            });
        // unique() compares only neighbours, so it needs the sort above: entries of one trip with
        // the same first time then stand together, and the first added stays.
        table.Trips.erase(std::unique(table.Trips.begin(), table.Trips.end(),
                                      [](const TimedTrip& a, const TimedTrip& b) {
                                          return a.TripId == b.TripId;
                                      }),
                          table.Trips.end());
    }
    return times;
}

}  // namespace opendata
