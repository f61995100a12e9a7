#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <span>
#include <vector>

#include "opendata/FareLegRules.h"
#include "opendata/FareRules.h"
#include "opendata/FareSources.h"
#include "opendata/FeedFiles.h"
#include "opendata/FeedText.h"

namespace opendata {

// The texts of the records below lie in their feed's `Feed::Text`. The records are small, and
// held in deques, which grow without copying what they hold: a feed may give a million of them.
struct FeedStop {
    TextRef Id;
    TextRef Name;
    // A stop without a fare zone is a zone of its own, named by its id.
    TextRef Zone;
    // The kana reading (ja-Hrkt) of the name, empty when the feed gives none.
    TextRef Reading;
    // The English name (en), empty when the feed gives none.
    TextRef EnglishName;
    // The stop_id of the station this stop is a pole of, if any.
    TextRef ParentStation;
};

struct FeedRoute {
    TextRef Id;
    TextRef ShortName;
    TextRef LongName;
};

struct FeedTrip {
    // Indices into `Feed::Routes`.
    int Route = 0;
    // trip_headsign, or where it is empty the stop_headsign of the trip's last stop.
    TextRef Headsign;
    TextRef Direction;
    // Where the trip's stops lie in `Feed::TripStops`.
    quint32 FirstStop = 0;
    quint32 StopCount = 0;
};

// What the import uses of a feed, with every reference between its files resolved.
struct Feed {
    FeedText Text;
    std::deque<FeedStop> Stops;
    std::deque<FeedRoute> Routes;
    std::deque<FeedTrip> Trips;
    // The stops of every trip (indices into `Stops`), each trip's in travel order (by
    // stop_sequence), trip after trip.
    std::vector<int> TripStops;
    FareRules Fares;
    // fare_attributes.txt gives fares, but no rule says where they apply.
    bool FaresWithoutRules = false;
    // The fares of Fares v2, where the feed has fare_leg_rules.txt, and which fares the import
    // takes (`ChooseFares`).
    FareLegRules Legs;
    FareSources Sources;
    // The rows that the files besides stop_times.txt not read yet may still hold.
    qsizetype RowsLeft = 0;
    // Optional files that the feed gives empty, read as if it gave none.
    QStringList EmptyFiles;

    QString text(TextRef text) const { return Text.text(text); }
    // Without a copy: the bytes last while the feed does.
    QByteArray bytes(TextRef text) const { return Text.bytes(text); }
    std::span<const int> stopsOf(const FeedTrip& trip) const {
        return std::span<const int>(TripStops).subspan(trip.FirstStop, trip.StopCount);
    }
};

// Reads routes, stops, trips and stop times (required) and the fares and translations (when
// present). Throws `Failure` naming the file and line for a missing file or column, a stop
// time of an unknown trip or stop, a trip of an unknown route, a fare rule of an unknown fare,
// or a number that cannot be read.
Feed ParseFeed(const FeedSource& source);
Feed ParseFeed(const FeedFiles& files);

}  // namespace opendata
