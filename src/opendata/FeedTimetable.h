#pragma once

#include <map>
#include <vector>

#include "opendata/Feed.h"
#include "opendata/FeedFiles.h"
#include "opendata/ImportedRoute.h"
#include "opendata/TripTimes.h"

namespace opendata {

// The most dates one service is written for: a calendar that runs on for decades (some feeds
// end in 2099) is written for its first three years.
inline constexpr int MaxServiceDays = 3 * 366;
// The most service days a calendar may hold in all.
inline constexpr qsizetype MaxCalendarDays = 1000000;

// What the timetable of a feed adds to its parse: the id, service and times of each trip, in the
// order of `Feed::Trips`, and the dates each service runs.
struct FeedTimetable {
    struct Trip {
        QString Id;
        QString Service;
        // The departure (else the arrival) at each stop, in the order of `Feed::stopsOf`.
        std::vector<int> Times;
    };
    std::vector<Trip> Trips;
    // By date, then service_id.
    std::vector<ServiceDay> Days;
};

// Reads trips.txt, stop_times.txt, calendar.txt and calendar_dates.txt (the last two when
// present) of a feed `feed` was parsed from. A time that cannot be read counts as none, a row of
// the calendars without a service_id as none; a date or a day flag that cannot be read, or more
// service days than MaxCalendarDays, throws `Failure` naming the file and line.
FeedTimetable ReadFeedTimetable(const FeedSource& source, const Feed& feed);

// The times of every route number of `routes`: the trips of the patterns whose files each
// writes, over the stops of its part, by first departure and then trip_id. A trip without any
// time on a part is left out of it.
std::map<int, RouteTimes> TimesOfRoutes(const Feed& feed, const FeedTimetable& timetable,
                                        const std::vector<ImportedRoute>& routes);

}  // namespace opendata
