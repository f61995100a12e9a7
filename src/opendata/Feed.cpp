#include "opendata/Feed.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "opendata/FeedTable.h"

namespace OpenData {

namespace {

const QByteArray Kana = "ja-hrkt";
const QByteArray English = "en";

QHash<QByteArray, int> readStops(const FeedSource& files, qsizetype& rowsLeft, Feed& feed) {
    FeedTable table(files, QStringLiteral("stops.txt"), true, rowsLeft);
    const int id = table.column("stop_id");
    const int name = table.column("stop_name");
    const int zone = table.column("zone_id", false);
    const int parent = table.column("parent_station", false);
    QHash<QByteArray, int> index;
    table.read([&](const FeedRow& row) {
        FeedStop stop;
        stop.Id = row.bytes(id);
        if (stop.Id.isEmpty())
            table.fail(row, QStringLiteral("a stop without stop_id"));
        if (index.contains(stop.Id))
            table.fail(
                row,
                QStringLiteral("stop_id \"%1\" is given twice").arg(QString::fromUtf8(stop.Id)));
        stop.Name = row.text(name);
        stop.Zone = row.bytes(zone);
        if (stop.Zone.isEmpty())
            stop.Zone = stop.Id;
        stop.ParentStation = row.bytes(parent);
        index.insert(stop.Id, int(feed.Stops.size()));
        feed.Stops.push_back(std::move(stop));
    });
    return index;
}

QHash<QByteArray, int> readRoutes(const FeedSource& files, qsizetype& rowsLeft, Feed& feed) {
    FeedTable table(files, QStringLiteral("routes.txt"), true, rowsLeft);
    const int id = table.column("route_id");
    const int shortName = table.column("route_short_name", false);
    const int longName = table.column("route_long_name", false);
    QHash<QByteArray, int> index;
    table.read([&](const FeedRow& row) {
        FeedRoute route{row.bytes(id), row.text(shortName), row.text(longName)};
        if (index.contains(route.Id))
            table.fail(
                row,
                QStringLiteral("route_id \"%1\" is given twice").arg(QString::fromUtf8(route.Id)));
        index.insert(route.Id, int(feed.Routes.size()));
        feed.Routes.push_back(std::move(route));
    });
    return index;
}

QHash<QByteArray, int> readTrips(const FeedSource& files, qsizetype& rowsLeft,
                                 const QHash<QByteArray, int>& routes, Feed& feed) {
    FeedTable table(files, QStringLiteral("trips.txt"), true, rowsLeft);
    const int route = table.column("route_id");
    const int id = table.column("trip_id");
    const int headsign = table.column("trip_headsign", false);
    const int direction = table.column("direction_id", false);
    QHash<QByteArray, int> index;
    table.read([&](const FeedRow& row) {
        const QByteArray routeId = row.transient(route);
        const auto found = routes.constFind(routeId);
        if (found == routes.constEnd())
            table.fail(row,
                       QStringLiteral("unknown route_id \"%1\"").arg(QString::fromUtf8(routeId)));
        const QByteArray tripId = row.bytes(id);
        if (index.contains(tripId))
            table.fail(
                row,
                QStringLiteral("trip_id \"%1\" is given twice").arg(QString::fromUtf8(tripId)));
        index.insert(tripId, int(feed.Trips.size()));
        feed.Trips.push_back(FeedTrip{*found, row.text(headsign), row.bytes(direction), {}});
    });
    return index;
}

void readStopTimes(const FeedSource& files, const QHash<QByteArray, int>& trips,
                   const QHash<QByteArray, int>& stops, Feed& feed) {
    FeedTable table(files, QStringLiteral("stop_times.txt"), true);
    const int trip = table.column("trip_id");
    const int stop = table.column("stop_id");
    const int sequence = table.column("stop_sequence");
    const int headsign = table.column("stop_headsign", false);
    struct Visit {
        int sequence;
        int stop;
    };
    std::vector<std::vector<Visit>> visits(feed.Trips.size());
    // The stop_headsign of each trip's last stop so far, for trips without a trip_headsign.
    struct LastSign {
        int sequence = -1;
        QByteArray sign;
    };
    std::vector<LastSign> lastSigns(headsign >= 0 ? feed.Trips.size() : 0);
    table.read([&](const FeedRow& row) {
        const QByteArray tripId = row.transient(trip);
        const auto foundTrip = trips.constFind(tripId);
        if (foundTrip == trips.constEnd())
            table.fail(row,
                       QStringLiteral("unknown trip_id \"%1\"").arg(QString::fromUtf8(tripId)));
        const QByteArray stopId = row.transient(stop);
        const auto foundStop = stops.constFind(stopId);
        if (foundStop == stops.constEnd())
            table.fail(row,
                       QStringLiteral("unknown stop_id \"%1\"").arg(QString::fromUtf8(stopId)));
        bool ok = false;
        const int order = row.transient(sequence).trimmed().toInt(&ok);
        if (!ok || order < 0)
            table.fail(row, QStringLiteral("stop_sequence \"%1\" is not a whole number")
                                .arg(row.text(sequence)));
        visits[size_t(*foundTrip)].push_back(Visit{order, *foundStop});
        if (headsign >= 0 && order >= lastSigns[size_t(*foundTrip)].sequence)
            lastSigns[size_t(*foundTrip)] = LastSign{order, row.bytes(headsign)};
    });
    for (size_t i = 0; i < lastSigns.size(); ++i) {
        if (feed.Trips[i].Headsign.isEmpty())
            feed.Trips[i].Headsign = QString::fromUtf8(lastSigns[i].sign);
    }
    for (size_t i = 0; i < visits.size(); ++i) {
        std::vector<Visit>& trip = visits[i];
        std::stable_sort(trip.begin(), trip.end(),
                         [](const Visit& a, const Visit& b) { return a.sequence < b.sequence; });
        feed.Trips[i].Stops.reserve(trip.size());
        for (const Visit& visit : trip)
            feed.Trips[i].Stops.push_back(visit.stop);
        // Given back at once, so the visits and the stops are not held whole together.
        std::vector<Visit>().swap(trip);
    }
}

// Prices in yen by fare_id. A price must be a whole number of yen that a fare cell holds.
QHash<QByteArray, qint16> readFareAttributes(const FeedSource& files, qsizetype& rowsLeft) {
    FeedTable table(files, QStringLiteral("fare_attributes.txt"), false, rowsLeft);
    QHash<QByteArray, qint16> prices;
    if (!table.present())
        return prices;
    const int id = table.column("fare_id");
    const int price = table.column("price");
    table.read([&](const FeedRow& row) {
        bool ok = false;
        const double yen = row.bytes(price).trimmed().toDouble(&ok);
        if (!ok || yen < 0 || yen > 32767 || yen != std::floor(yen))
            table.fail(row,
                       QStringLiteral("price \"%1\" is not a whole number of yen from 0 to 32767")
                           .arg(row.text(price)));
        prices.insert(row.bytes(id), qint16(yen));
    });
    return prices;
}

void readFareRules(const FeedSource& files, qsizetype& rowsLeft, Feed& feed) {
    const QHash<QByteArray, qint16> prices = readFareAttributes(files, rowsLeft);
    FeedTable table(files, QStringLiteral("fare_rules.txt"), false, rowsLeft);
    if (!table.present())
        return;
    const int fare = table.column("fare_id");
    const int route = table.column("route_id", false);
    const int origin = table.column("origin_id", false);
    const int destination = table.column("destination_id", false);
    const int contains = table.column("contains_id", false);
    table.read([&](const FeedRow& row) {
        const QByteArray fareId = row.bytes(fare);
        const auto found = prices.constFind(fareId);
        if (found == prices.constEnd())
            table.fail(row,
                       QStringLiteral("unknown fare_id \"%1\"").arg(QString::fromUtf8(fareId)));
        feed.Fares.add(fareId, row.bytes(route), row.bytes(origin), row.bytes(destination),
                       row.bytes(contains), *found);
    });
}

// Kana readings and English names of stop names, in either layout of translations.txt: the
// newer one by table, field and record (or field value), the older one by the translated text
// itself.
void readReadings(const FeedSource& files, qsizetype& rowsLeft, const QHash<QByteArray, int>& stops,
                  Feed& feed) {
    FeedTable table(files, QStringLiteral("translations.txt"), false, rowsLeft);
    if (!table.present())
        return;
    // The field of a stop that a translation to `language` fills, if any.
    const auto fieldOf = [](FeedStop& stop, const QByteArray& language) -> QString* {
        const QByteArray lower = language.toLower();
        return lower == Kana ? &stop.Reading : lower == English ? &stop.EnglishName : nullptr;
    };
    QHash<QByteArray, QHash<QString, QString>> byName;
    const int translation = table.column("translation");
    if (table.column("table_name", false) >= 0) {
        const int tableName = table.column("table_name");
        const int fieldName = table.column("field_name");
        const int language = table.column("language");
        const int record = table.column("record_id", false);
        const int value = table.column("field_value", false);
        table.read([&](const FeedRow& row) {
            const QByteArray lower = row.bytes(language).toLower();
            if (row.transient(tableName) != "stops" || row.transient(fieldName) != "stop_name" ||
                (lower != Kana && lower != English))
                return;
            const QByteArray recordId = row.bytes(record);
            if (recordId.isEmpty()) {
                byName[lower].insert(row.text(value), row.text(translation));
                return;
            }
            const auto found = stops.constFind(recordId);
            if (found != stops.constEnd())
                *fieldOf(feed.Stops[size_t(*found)], lower) = row.text(translation);
        });
    } else {
        const int id = table.column("trans_id");
        const int language = table.column("lang");
        table.read([&](const FeedRow& row) {
            const QByteArray lower = row.bytes(language).toLower();
            if (lower == Kana || lower == English)
                byName[lower].insert(row.text(id), row.text(translation));
        });
    }
    for (auto names = byName.cbegin(); names != byName.cend(); ++names) {
        for (FeedStop& stop : feed.Stops) {
            QString* field = fieldOf(stop, names.key());
            if (field->isEmpty())
                *field = names->value(stop.Name);
        }
    }
}

// A pole without a reading of its own, named as its station and more ("川崎駅西口57番のりば"),
// reads as the station with the rest of its name.
void readPoleReadings(const QHash<QByteArray, int>& stops, Feed& feed) {
    for (FeedStop& stop : feed.Stops) {
        if (!stop.Reading.isEmpty() || stop.ParentStation.isEmpty())
            continue;
        const auto found = stops.constFind(stop.ParentStation);
        if (found == stops.constEnd())
            continue;
        const FeedStop& station = feed.Stops[size_t(*found)];
        if (!station.Reading.isEmpty() && !station.Name.isEmpty() &&
            stop.Name.startsWith(station.Name))
            stop.Reading = station.Reading + stop.Name.mid(station.Name.size());
    }
}

}  // namespace

Feed ParseFeed(const FeedFiles& files) {
    return ParseFeed(HeldFeedFiles(files));
}

Feed ParseFeed(const FeedSource& files) {
    Feed feed;
    qsizetype rowsLeft = MaxFeedRows;
    const QHash<QByteArray, int> stops = readStops(files, rowsLeft, feed);
    const QHash<QByteArray, int> routes = readRoutes(files, rowsLeft, feed);
    const QHash<QByteArray, int> trips = readTrips(files, rowsLeft, routes, feed);
    readStopTimes(files, trips, stops, feed);
    readFareRules(files, rowsLeft, feed);
    readReadings(files, rowsLeft, stops, feed);
    readPoleReadings(stops, feed);
    return feed;
}

}  // namespace OpenData
