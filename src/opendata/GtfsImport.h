#pragma once

#include <vector>

#include "opendata/FareSources.h"
#include "opendata/Feed.h"
#include "opendata/ImportedRoute.h"
#include "opendata/RouteList.h"
#include "options/Options.h"

namespace opendata {

// The most ticket numbers a route can issue: one per fare cell.
inline constexpr int MaxTicketNumbers = Options::CellCount;
// A wide import's: one per data column of a fare file, tickets 33 and on in columns 33 and on,
// which the classic board never shows and the LCD display does.
inline constexpr int MaxWideTicketNumbers = FareRecord::ColumnCount;
static_assert(MaxWideTicketNumbers <= MaxRideZones,
              "fare rules keep zone sets as large as a ride's");

struct FeedImport {
    std::vector<ImportedRoute> Routes;
    // Patterns of a single stop, from which no route can be set.
    int SkippedPatterns = 0;
    // The route_ids of routes left without a fare file: without a trip of stop times, or with
    // trips of a single stop only.
    QStringList RoutesWithoutTrips;
    QStringList RoutesOfOneStop;
    // Stops announced without an English sentence, for want of a name in Latin letters.
    int StopsWithoutEnglish = 0;
    // Optional files of the feed that are there but empty, read as if they were not.
    QStringList EmptyFiles;
    // The feed gives fares without a fare rule, so no route has one.
    bool FaresWithoutRules = false;
    // Which fares the fare files hold.
    FareSources Fares;
    // The rows of the last import's route table that name no run of the feed now.
    std::vector<ListedRoute> Vanished;
};

// The fare files and announcements of every stop pattern of `feed`.
//
// The stops of a pattern take ticket numbers in order along it, one per fare zone, with
// consecutive stops of one zone sharing a number. A pattern of more zones than 32, or of more
// stops than a fare table holds, is split into consecutive parts that share their end stops.
// Column c of stop k is the fare from the zone of ticket c to the zone of stop k, 0 before
// ticket c is issued and -1 where the feed has no fare (the cells a rider meets are counted); the
// cell of the ticket just issued, where the feed has no fare from its zone to itself, takes the
// lowest fare from the zone to a later stop. The announcements name every stop after the first, the
// last stop of the pattern as the terminal; with `english`, each also says "The next stop is NAME."
// after it (", the last stop." at the terminal), NAME the stop's English name from the feed (for a
// pole, else its station's with the rest of its name in romaji), else the romaji of its reading,
// else its name, the first of them in Latin letters; a stop without any has no English sentence.
// Route numbers come from `AssignRouteNumbers`, a part whose files another writes as they are
// shares its number, and the routes are in the order of their numbers. `listed` is the route
// table of the last import into the same folder, if any: every run it names that is still in
// the feed keeps its number (`FindListedNumbers`), no other run takes a number it lists, and
// the rows that name no run now are `Vanished`. The fares are those `feed.Sources` names.
// `ticketLimit` takes the place of the 32 zones: a wide import's parts take up to 150.
FeedImport ImportFeed(const Feed& feed, bool english = false,
                      const std::vector<ListedRoute>& listed = {},
                      int ticketLimit = MaxTicketNumbers);

// `ParseFeed` of the files of a feed with its Fares v2 rules, and `ChooseFares`: the feed as
// `ImportFeed` takes it. Throws `Failure` for a faulty feed.
Feed ParseFeedWithFares(const FeedSource& source, FareVersion fares = FareVersion::V1);

// `ParseFeedWithFares` and `ImportFeed` of the files of a feed: throws `Failure` for a faulty
// feed.
FeedImport ImportFeed(const FeedSource& source, bool english = false,
                      const std::vector<ListedRoute>& listed = {},
                      FareVersion fares = FareVersion::V1, int ticketLimit = MaxTicketNumbers);
FeedImport ImportFeed(const FeedFiles& files, bool english = false,
                      const std::vector<ListedRoute>& listed = {},
                      FareVersion fares = FareVersion::V1, int ticketLimit = MaxTicketNumbers);

}  // namespace opendata
