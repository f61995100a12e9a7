#include "opendata/Feed.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "host/Failure.h"
#include "opendata/EnglishNames.h"
#include "opendata/FeedIds.h"
#include "opendata/FeedTable.h"

namespace opendata {

namespace {

// Both are compared with a language already put in lower case, so they have to be lower case
// themselves: "ja-Hrkt" in a feed matches "ja-hrkt" here.
const QByteArray Kana = "ja-hrkt";
const QByteArray English = "en";

// Adds one id and one record for each row, which keeps the number of an id equal to the place of
// its stop. Skipping a row after ids.add would shift the later stops against their numbers.
FeedIds readStops(const FeedSource& files, qsizetype& rowsLeft, Feed& feed) {
    FeedTable table(files, QStringLiteral("stops.txt"), true, rowsLeft);
    const int id = table.column("stop_id");
    const int name = table.column("stop_name");
    const int zone = table.column("zone_id", false);
    const int parent = table.column("parent_station", false);
    FeedIds ids;
    table.read([&](const FeedRow& row) {
        const QByteArray stopId = row.transient(id);
        if (stopId.isEmpty())
            table.fail(row, QStringLiteral("a stop without stop_id"));
        if (ids.add(stopId) < 0)
            table.fail(
                row,
                QStringLiteral("stop_id \"%1\" is given twice").arg(QString::fromUtf8(stopId)));
        FeedStop stop;
        stop.Id = feed.Text.add(stopId);
        stop.Name = feed.Text.add(row.transient(name));
        stop.Zone = feed.Text.add(row.transient(zone));
        if (stop.Zone.empty())
            stop.Zone = stop.Id;
        stop.ParentStation = feed.Text.add(row.transient(parent));
        feed.Stops.push_back(stop);
    });
    return ids;
}

FeedIds readRoutes(const FeedSource& files, qsizetype& rowsLeft, Feed& feed) {
    FeedTable table(files, QStringLiteral("routes.txt"), true, rowsLeft);
    const int id = table.column("route_id");
    const int shortName = table.column("route_short_name", false);
    const int longName = table.column("route_long_name", false);
    FeedIds ids;
    table.read([&](const FeedRow& row) {
        const QByteArray routeId = row.transient(id);
        if (ids.add(routeId) < 0)
            table.fail(
                row,
                QStringLiteral("route_id \"%1\" is given twice").arg(QString::fromUtf8(routeId)));
        feed.Routes.push_back(FeedRoute{feed.Text.add(routeId),
                                        feed.Text.add(row.transient(shortName)),
                                        feed.Text.add(row.transient(longName))});
    });
    return ids;
}

// Resolves each trip's route to its index while reading, so later readers do not need the route
// ids. The headsign may stay empty here; readStopTimes then fills it from the trip's stops.
FeedIds readTrips(const FeedSource& files, qsizetype& rowsLeft, const FeedIds& routes, Feed& feed) {
    FeedTable table(files, QStringLiteral("trips.txt"), true, rowsLeft);
    const int route = table.column("route_id");
    const int id = table.column("trip_id");
    const int headsign = table.column("trip_headsign", false);
    const int direction = table.column("direction_id", false);
    FeedIds ids;
    table.read([&](const FeedRow& row) {
        const QByteArray routeId = row.transient(route);
        const int found = routes.find(routeId);
        if (found < 0)
            table.fail(row,
                       QStringLiteral("unknown route_id \"%1\"").arg(QString::fromUtf8(routeId)));
        const QByteArray tripId = row.transient(id);
        if (ids.add(tripId) < 0)
            table.fail(
                row,
                QStringLiteral("trip_id \"%1\" is given twice").arg(QString::fromUtf8(tripId)));
        FeedTrip trip;
        trip.Route = found;
        trip.Headsign = feed.Text.add(row.transient(headsign));
        trip.Direction = feed.Text.add(row.transient(direction));
        feed.Trips.push_back(trip);
    });
    return ids;
}

// The stop_sequence of a row of stop_times.txt, or -1 where it is not a whole number.
int sequenceOf(const FeedRow& row, int column) {
    bool ok = false;
    const int order = row.transient(column).trimmed().toInt(&ok);
    return ok && order >= 0 ? order : -1;
}

// Two stops at one place of a trip leave its order to chance. Such a trip is found once the
// trips are in order; only then is the file read again for the row that repeats a place, so
// that the stop times of a sound feed keep no line numbers.
[[noreturn]] void refuseRepeatedSequence(const FeedSource& files, const FeedIds& trips,
                                         const std::vector<bool>& repeated) {
    FeedTable table(files, QStringLiteral("stop_times.txt"), true);
    const int trip = table.column("trip_id");
    const int sequence = table.column("stop_sequence");
    QHash<int, QSet<int>> seen;
    table.read([&](const FeedRow& row) {
        const int found = trips.find(row.transient(trip));
        if (found < 0 || !repeated[size_t(found)])
            return;
        const int order = sequenceOf(row, sequence);
        QSet<int>& places = seen[found];
        if (places.contains(order))
            table.fail(row, QStringLiteral("trip_id \"%1\" gives stop_sequence %2 a second time")
                                .arg(row.text(trip), QString::number(order)));
        places.insert(order);
    });
    throw Failure(Failure::InvalidPropertyValue,
                  QStringLiteral("stop_times.txt changed while it was read"));
}

void readStopTimes(const FeedSource& files, const FeedIds& trips, const FeedIds& stops,
                   Feed& feed) {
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
    // For trips without a trip_headsign, the stop_headsign of the last stop so far that gives
    // one: a terminal often shows no sign of its own.
    struct LastSign {
        int sequence = -1;
        QByteArray sign;
    };
    std::vector<LastSign> lastSigns(headsign >= 0 ? feed.Trips.size() : 0);
    table.read([&](const FeedRow& row) {
        const QByteArray tripId = row.transient(trip);
        const int foundTrip = trips.find(tripId);
        if (foundTrip < 0)
            table.fail(row,
                       QStringLiteral("unknown trip_id \"%1\"").arg(QString::fromUtf8(tripId)));
        const QByteArray stopId = row.transient(stop);
        const int foundStop = stops.find(stopId);
        if (foundStop < 0)
            table.fail(row,
                       QStringLiteral("unknown stop_id \"%1\"").arg(QString::fromUtf8(stopId)));
        const int order = sequenceOf(row, sequence);
        if (order < 0)
            table.fail(row, QStringLiteral("stop_sequence \"%1\" is not a whole number")
                                .arg(row.text(sequence)));
        if (qsizetype(visits[size_t(foundTrip)].size()) >= MaxTripStops)
            table.fail(row, QStringLiteral("trip_id \"%1\" visits more than %2 stops")
                                .arg(QString::fromUtf8(tripId), QString::number(MaxTripStops)));
        visits[size_t(foundTrip)].push_back(Visit{order, foundStop});
        if (headsign >= 0 && feed.Trips[size_t(foundTrip)].Headsign.empty() &&
            order >= lastSigns[size_t(foundTrip)].sequence && !row.transient(headsign).isEmpty())
            lastSigns[size_t(foundTrip)] = LastSign{order, row.bytes(headsign)};
    });
    for (size_t i = 0; i < lastSigns.size(); ++i) {
        if (feed.Trips[i].Headsign.empty())
            feed.Trips[i].Headsign = feed.Text.add(lastSigns[i].sign);
    }
    std::vector<LastSign>().swap(lastSigns);
    size_t count = 0;
    for (const std::vector<Visit>& trip : visits)
        count += trip.size();
    feed.TripStops.reserve(count);
    std::vector<bool> repeated;
    for (size_t i = 0; i < visits.size(); ++i) {
        std::vector<Visit>& trip = visits[i];
        std::stable_sort(trip.begin(), trip.end(),
                         [](const Visit& a, const Visit& b) { return a.sequence < b.sequence; });
        const auto same = [](const Visit& a, const Visit& b) { return a.sequence == b.sequence; };
        if (std::adjacent_find(trip.begin(), trip.end(), same) != trip.end()) {
            repeated.resize(visits.size(), false);
            repeated[i] = true;
        }
        feed.Trips[i].FirstStop = quint32(feed.TripStops.size());
        feed.Trips[i].StopCount = quint32(trip.size());
        for (const Visit& visit : trip)
            feed.TripStops.push_back(visit.stop);
        // Given back at once, so the visits and the stops are not held whole together.
        std::vector<Visit>().swap(trip);
    }
    if (!repeated.empty())
        refuseRepeatedSequence(files, trips, repeated);
}

// The optional file `name`, noted in `feed` where it is there but empty.
FeedTable optionalTable(const FeedSource& files, const QString& name, qsizetype& rowsLeft,
                        Feed& feed) {
    FeedTable table(files, name, false, rowsLeft);
    if (table.emptyFile())
        feed.EmptyFiles.push_back(name);
    return table;
}

// Prices in yen by fare_id. A price must be a whole number of yen that a fare cell holds.
QHash<QByteArray, qint16> readFareAttributes(const FeedSource& files, qsizetype& rowsLeft,
                                             Feed& feed) {
    FeedTable table = optionalTable(files, QStringLiteral("fare_attributes.txt"), rowsLeft, feed);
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
    const QHash<QByteArray, qint16> prices = readFareAttributes(files, rowsLeft, feed);
    FeedTable table = optionalTable(files, QStringLiteral("fare_rules.txt"), rowsLeft, feed);
    feed.FaresWithoutRules = !prices.isEmpty();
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
    feed.FaresWithoutRules = !prices.isEmpty() && feed.Fares.empty();
}

bool halfWidthKatakana(QChar c) {
    return c >= u'\uFF61' && c <= u'\uFF9F';
}

// A reading in half-width katakana (ｼﾔｸｼｮﾏｴ), as some operators' feeds give them, in the
// full-width kana of every other reading, a voiced mark joined to its kana (ｶﾞ is ガ).
QByteArray fullWidthKana(const QByteArray& utf8) {
    // U+FF61 .. U+FF9F are EF BD A1 .. EF BE 9F in UTF-8.
    if (!utf8.contains("\xEF\xBD") && !utf8.contains("\xEF\xBE"))
        return utf8;
    const QString text = QString::fromUtf8(utf8);
    QString kana;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && halfWidthKatakana(text[end]))
            ++end;
        if (end == i) {
            kana += text[i++];
            continue;
        }
        kana += text.mid(i, end - i).normalized(QString::NormalizationForm_KC);
        i = end;
    }
    return kana.toUtf8();
}

// Kana readings and English names of stop names, in either layout of translations.txt: the
// newer one by table, field and record (or field value), the older one by the translated text
// itself.
void readReadings(const FeedSource& files, qsizetype& rowsLeft, const FeedIds& stops, Feed& feed) {
    FeedTable table = optionalTable(files, QStringLiteral("translations.txt"), rowsLeft, feed);
    if (!table.present())
        return;
    // The field of a stop that a translation to `language` fills, if any.
    const auto fieldOf = [](FeedStop& stop, const QByteArray& language) -> TextRef* {
        const QByteArray lower = language.toLower();
        return lower == Kana ? &stop.Reading : lower == English ? &stop.EnglishName : nullptr;
    };
    // Translations by language and translated name, where the feed gives no record.
    QHash<QByteArray, QHash<QString, TextRef>> byName;
    const int translation = table.column("translation");
    // The translation of `row` into `language` (lower case), as it is kept.
    const auto translated = [&](const FeedRow& row, const QByteArray& language) {
        const QByteArray text = row.transient(translation);
        return feed.Text.add(language == Kana ? fullWidthKana(text) : text);
    };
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
            const QByteArray recordId = row.transient(record);
            if (recordId.isEmpty()) {
                byName[lower].insert(row.text(value), translated(row, lower));
                return;
            }
            const int found = stops.find(recordId);
            if (found >= 0)
                *fieldOf(feed.Stops[size_t(found)], lower) = translated(row, lower);
        });
    } else {
        const int id = table.column("trans_id");
        const int language = table.column("lang");
        table.read([&](const FeedRow& row) {
            const QByteArray lower = row.bytes(language).toLower();
            if (lower == Kana || lower == English)
                byName[lower].insert(row.text(id), translated(row, lower));
        });
    }
    for (auto names = byName.cbegin(); names != byName.cend(); ++names) {
        for (FeedStop& stop : feed.Stops) {
            TextRef* field = fieldOf(stop, names.key());
            if (field->empty())
                *field = names->value(feed.text(stop.Name));
        }
    }
}

// A pole without a reading of its own, named as its station and more ("川崎駅西口57番のりば"),
// reads as the station with the rest of its name; without an English name of its own, it is
// called in English by the station's English name with the rest in romaji. Only the names the
// feed gives are built on, so a chain of poles, each the parent of the next, never grows one
// name from another.
void readPoleNames(const FeedIds& stops, Feed& feed) {
    struct Built {
        size_t stop;
        QString reading;
        QString english;
    };
    std::vector<Built> built;
    for (size_t s = 0; s < feed.Stops.size(); ++s) {
        const FeedStop& stop = feed.Stops[s];
        if ((!stop.Reading.empty() && !stop.EnglishName.empty()) || stop.ParentStation.empty())
            continue;
        const int found = stops.find(feed.Text.view(stop.ParentStation));
        if (found < 0)
            continue;
        const FeedStop& station = feed.Stops[size_t(found)];
        const QString name = feed.text(stop.Name);
        const QString stationName = feed.text(station.Name);
        if (station.Name.empty() || !name.startsWith(stationName))
            continue;
        const QString rest = name.mid(stationName.size());
        Built names{s, {}, {}};
        if (stop.Reading.empty() && !station.Reading.empty())
            names.reading = feed.text(station.Reading) + rest;
        if (stop.EnglishName.empty() && !station.EnglishName.empty())
            names.english =
                PoleEnglishName(feed.text(station.EnglishName), rest).value_or(QString());
        built.push_back(std::move(names));
    }
    for (const Built& names : built) {
        if (!names.reading.isEmpty())
            feed.Stops[names.stop].Reading = feed.Text.add(names.reading.toUtf8());
        if (!names.english.isEmpty())
            feed.Stops[names.stop].EnglishName = feed.Text.add(names.english.toUtf8());
    }
}

}  // namespace

Feed ParseFeed(const FeedFiles& files) {
    // The temporary source lives until this statement ends, so it is there for the whole parse.
    return ParseFeed(HeldFeedFiles(files));
}

Feed ParseFeed(const FeedSource& files) {
    Feed feed;
    qsizetype rowsLeft = MaxFeedRows;
    const FeedIds stops = readStops(files, rowsLeft, feed);
    {
        const FeedIds routes = readRoutes(files, rowsLeft, feed);
        // Nothing uses the ids of routes and trips once the stop times are read.
        const FeedIds trips = readTrips(files, rowsLeft, routes, feed);
        readStopTimes(files, trips, stops, feed);
    }
    readFareRules(files, rowsLeft, feed);
    feed.RowsLeft = rowsLeft;
    readReadings(files, rowsLeft, stops, feed);
    readPoleNames(stops, feed);
    return feed;
}

}  // namespace opendata
