#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "opendata/FareRules.h"
#include "opendata/FeedFiles.h"

namespace OpenData {

struct FeedStop {
    QByteArray Id;
    QString Name;
    // A stop without a fare zone is a zone of its own, named by its id.
    QByteArray Zone;
    // The kana reading (ja-Hrkt) of the name, empty when the feed gives none.
    QString Reading;
    // The English name (en), empty when the feed gives none.
    QString EnglishName;
    // The stop_id of the station this stop is a pole of, if any.
    QByteArray ParentStation;
};

struct FeedRoute {
    QByteArray Id;
    QString ShortName;
    QString LongName;
};

struct FeedTrip {
    // Indices into `Feed::Routes` and `Feed::Stops`.
    int Route = 0;
    // trip_headsign, or where it is empty the stop_headsign of the trip's last stop.
    QString Headsign;
    QByteArray Direction;
    // The stops in travel order (by stop_sequence).
    std::vector<int> Stops;
};

// What the import uses of a feed, with every reference between its files resolved.
struct Feed {
    std::vector<FeedStop> Stops;
    std::vector<FeedRoute> Routes;
    std::vector<FeedTrip> Trips;
    FareRules Fares;
};

// Reads routes, stops, trips and stop times (required) and the fares and translations (when
// present). Throws `Failure` naming the file and line for a missing file or column, a stop
// time of an unknown trip or stop, a trip of an unknown route, a fare rule of an unknown fare,
// or a number that cannot be read.
Feed ParseFeed(const FeedSource& source);
Feed ParseFeed(const FeedFiles& files);

}  // namespace OpenData
