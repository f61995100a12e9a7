#include "opendata/GtfsImport.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <numeric>

#include "announce/EnglishAnnouncement.h"
#include "announce/Romaji.h"
#include "fares/FareTable.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"
#include "opendata/EnglishNames.h"
#include "opendata/FareLegReader.h"
#include "opendata/LegFareTables.h"
#include "opendata/RouteNumbers.h"
#include "opendata/SharedFiles.h"
#include "opendata/StopPatterns.h"

namespace opendata {

namespace {

// The longest stop name a fare file can hold, in Shift_JIS bytes.
constexpr qsizetype MaxNameBytes = 32767;

// A name or reading of `stop` as the Shift_JIS files will hold it: line breaks become spaces,
// letters with accents or macrons Shift_JIS lacks plain letters, and other characters without
// a Shift_JIS form the codec's substitute. `substituted` tells whether any was. A text too
// long for a fare file throws `Failure`.
QString shiftJisForm(const Feed& feed, const FeedStop& stop, QString text, bool& substituted) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = ShiftJisLetters(text);
    const QByteArray bytes = ShiftJis::encode(text);
    if (bytes.size() > MaxNameBytes)
        throw Failure(
            Failure::Overflow,
            QStringLiteral("stop \"%1\": a name or reading of more than %2 Shift_JIS bytes")
                .arg(feed.text(stop.Id), QString::number(MaxNameBytes)));
    if (bytes.count(ShiftJis::EncodeSubstitute) >
        text.count(QLatin1Char(ShiftJis::EncodeSubstitute)))
        substituted = true;
    return ShiftJis::decode(bytes);
}

struct Part {
    size_t first;
    size_t last;
};

// Runs of one zone along a pattern: `ofStop[k]` counts zone changes before stop k, and
// `zones[r]` is the zone of run r. A pattern may come back to a zone: `runsOfZone` lists the
// runs of each zone in order, and `zoneOf[r]` is the place of run r's zone in it.
struct ZoneRuns {
    std::vector<int> ofStop;
    std::vector<QByteArray> zones;
    std::vector<size_t> zoneOf;
    std::vector<std::vector<size_t>> runsOfZone;

    // Which of the rides the pattern makes from the zone of run `from` to the zone of run `to`
    // (from a run to a later one) is the ride from `from` to `to`.
    RideVisit visitOf(size_t from, size_t to) const {
        const std::vector<size_t>& origins = runsOfZone[zoneOf[from]];
        const std::vector<size_t>& destinations = runsOfZone[zoneOf[to]];
        if (from >= to || (origins.size() == 1 && destinations.size() == 1))
            return {};
        RideVisit visit{0, 0};
        for (const size_t origin : origins) {
            for (const size_t destination : destinations) {
                if (origin >= destination)
                    continue;
                if (origin < from || (origin == from && destination < to))
                    ++visit.Index;
                ++visit.Count;
            }
        }
        return visit;
    }
};

ZoneRuns zoneRuns(const Feed& feed, const std::vector<int>& stops) {
    ZoneRuns runs;
    runs.ofStop.assign(stops.size(), 0);
    runs.zones.push_back(feed.bytes(feed.Stops[size_t(stops.front())].Zone));
    for (size_t k = 1; k < stops.size(); ++k) {
        const QByteArray zone = feed.bytes(feed.Stops[size_t(stops[k])].Zone);
        const bool sameZone = zone == runs.zones.back();
        if (!sameZone)
            runs.zones.push_back(zone);
        runs.ofStop[k] = runs.ofStop[k - 1] + (sameZone ? 0 : 1);
    }
    QHash<QByteArray, size_t> places;
    for (size_t r = 0; r < runs.zones.size(); ++r) {
        auto place = places.constFind(runs.zones[r]);
        if (place == places.constEnd()) {
            place = places.insert(runs.zones[r], runs.runsOfZone.size());
            runs.runsOfZone.emplace_back();
        }
        runs.runsOfZone[*place].push_back(r);
        runs.zoneOf.push_back(*place);
    }
    return runs;
}

// The lowest fare from the zone of run `run` to a stop after it that one fare table can reach:
// what a rider boarding there pays at least.
std::optional<qint16> lowestLaterFare(const FareRules& fares, const QByteArray& route,
                                      const ZoneRuns& runs, size_t run, int ticketLimit) {
    const QByteArray& origin = runs.zones[run];
    RideZones zones;
    if (fares.hasZoneSets())
        AddRideZone(zones, origin);
    std::optional<qint16> lowest;
    for (size_t later = run + 1; later < runs.zones.size() && later - run < size_t(ticketLimit);
         ++later) {
        const QByteArray& destination = runs.zones[later];
        if (fares.hasZoneSets())
            AddRideZone(zones, destination);
        if (destination == origin)
            continue;
        const std::optional<qint16> fare =
            fares.find(route, origin, destination, zones, runs.visitOf(run, later)).Price;
        if (fare && (!lowest || *fare < *lowest))
            lowest = fare;
    }
    return lowest;
}

std::vector<Part> splitPattern(const std::vector<int>& runs, int ticketLimit) {
    std::vector<Part> parts;
    size_t first = 0;
    for (;;) {
        size_t last = first + 1;
        while (last + 1 < runs.size() && runs[last + 1] - runs[first] < ticketLimit &&
               last + 1 - first < size_t(FareTable::SlotCount))
            ++last;
        parts.push_back(Part{first, last});
        if (last + 1 >= runs.size())
            return parts;
        first = last;
    }
}

// What a two-language announcement calls `stop` in English: its English name, else the romaji
// of its reading, else its name, the first of them that is in Latin letters; nothing where none
// is, since the English voice cannot say Japanese text.
std::optional<QString> englishName(const Feed& feed, const FeedStop& stop) {
    std::optional<QString> name;
    if (!stop.EnglishName.empty())
        name = PlainLatin(feed.text(stop.EnglishName));
    if (!name && !stop.Reading.empty())
        name = PlainLatin(Romaji::FromKana(feed.text(stop.Reading)));
    if (!name)
        name = PlainLatin(feed.text(stop.Name));
    return name;
}

// `withoutEnglish` gathers the stops announced without an English sentence.
ImportedRoute importPart(const Feed& feed, const StopPattern& pattern, const ZoneRuns& zoneRuns,
                         const Part& part, bool english, int ticketLimit,
                         QSet<int>& withoutEnglish) {
    const std::vector<int>& runs = zoneRuns.ofStop;
    const FeedRoute& route = feed.Routes[size_t(pattern.Route)];
    const QByteArray routeId = feed.bytes(route.Id);
    ImportedRoute imported;
    imported.RouteId = QString::fromUtf8(routeId);
    imported.ShortName = feed.text(route.ShortName);
    imported.LongName = feed.text(route.LongName);
    imported.Headsign = pattern.Headsign;

    const int firstRun = runs[part.first];
    imported.TicketCount = runs[part.last] - firstRun + 1;
    // The zone that issues each ticket number, from 1.
    std::vector<QByteArray> ticketZones(size_t(imported.TicketCount) + 1);
    for (size_t k = part.first; k <= part.last; ++k)
        ticketZones[size_t(runs[k] - firstRun + 1)] =
            feed.bytes(feed.Stops[size_t(pattern.Stops[k])].Zone);

    // The ticket first issued at the part's last stop is never ridden on this part: nobody
    // boards where it ends. Its cell is written, but not counted with the cells riders meet.
    const int neverRidden =
        runs[part.last] != runs[part.last - 1] ? runs[part.last] - firstRun + 1 : 0;
    QSet<QByteArray> missing;
    // The lowest later fare of the run last asked for: the stops of a run come together.
    int lowestRun = -1;
    std::optional<qint16> lowest;
    for (size_t k = part.first; k <= part.last; ++k) {
        const FeedStop& stop = feed.Stops[size_t(pattern.Stops[k])];
        const QByteArray zone = feed.bytes(stop.Zone);
        const QString name = feed.text(stop.Name);
        bool substituted = false;
        FareRecord record;
        record.StopName = shiftJisForm(feed, stop, name, substituted);
        record.TicketNumber = qint16(runs[k] - firstRun + 1);
        // From the ticket just issued back to the first, so the zones ridden only grow.
        RideZones zones;
        for (int c = record.TicketNumber; c >= 1; --c) {
            const QByteArray& origin = ticketZones[size_t(c)];
            if (feed.Fares.hasZoneSets())
                AddRideZone(zones, origin);
            FareMatch fare =
                feed.Fares.find(routeId, origin, zone, zones,
                                zoneRuns.visitOf(size_t(firstRun + c - 1), size_t(runs[k])));
            const bool issued = k < part.last || c != neverRidden;
            imported.SeveralFareCells += issued && fare.SeveralPrices ? 1 : 0;
            // Feeds where every stop is a zone give no fare from a zone to itself.
            if (!fare.Price && c == record.TicketNumber) {
                if (lowestRun != runs[k]) {
                    lowestRun = runs[k];
                    lowest = lowestLaterFare(feed.Fares, routeId, zoneRuns, size_t(runs[k]),
                                             ticketLimit);
                }
                fare.Price = lowest;
                imported.OwnZoneCells += issued && lowest ? 1 : 0;
            }
            record.Columns[size_t(c - 1)] = fare.Price.value_or(qint16(-1));
            if (!issued)
                continue;
            ++imported.IssuedCells;
            if (!fare.Price) {
                ++imported.CellsWithoutFare;
                missing.insert(origin + '\0' + zone);
            }
        }
        imported.Stops.push_back(std::move(record));

        if (k > part.first) {
            const QString reading = shiftJisForm(
                feed, stop, stop.Reading.empty() ? name : feed.text(stop.Reading), substituted);
            // A part that ends before the trip does hands on to the next part there.
            const bool terminal = k + 1 == pattern.Stops.size();
            QString text = terminal ? QStringLiteral("終点、%1です。").arg(reading)
                                    : QStringLiteral("次は、%1です。").arg(reading);
            if (english) {
                if (const std::optional<QString> name = englishName(feed, stop))
                    text += EnglishAnnouncement::NextStop(
                        shiftJisForm(feed, stop, *name, substituted), terminal);
                else
                    withoutEnglish.insert(pattern.Stops[k]);
            }
            imported.Announcements.push_back(TapeEntry{text, 1, 1});
            imported.AnnouncedStops.push_back({pattern.Stops[k], terminal});
        }
        imported.SubstitutedNames += substituted ? 1 : 0;
    }
    imported.MissingFarePairs = int(missing.size());
    return imported;
}

}  // namespace

FeedImport ImportFeed(const Feed& feed, bool english, const std::vector<ListedRoute>& listed,
                      int ticketLimit) {
    FeedImport result;
    result.EmptyFiles = feed.EmptyFiles;
    result.FaresWithoutRules = feed.FaresWithoutRules;
    result.Fares = feed.Sources;
    const std::vector<StopPattern> patterns = FindStopPatterns(feed);

    // The patterns of one name and way are a group. Its main pattern is the one most trips
    // make, the longest of equals, the first of those in the patterns' order.
    const auto groupOf = [&](const StopPattern& pattern) {
        const FeedRoute& route = feed.Routes[size_t(pattern.Route)];
        return std::pair<QString, bool>{
            feed.text(route.ShortName.empty() ? route.Id : route.ShortName),
            pattern.Direction.trimmed() == "1"};
    };
    std::vector<std::pair<QString, bool>> groups;
    QHash<std::pair<QString, bool>, size_t> mains;
    for (size_t p = 0; p < patterns.size(); ++p) {
        groups.push_back(groupOf(patterns[p]));
        if (patterns[p].Stops.size() < 2)
            continue;
        const auto found = mains.constFind(groups[p]);
        const auto weight = [&](size_t q) {
            return std::pair{patterns[q].TripCount, patterns[q].Stops.size()};
        };
        if (found == mains.constEnd() || weight(*found) < weight(p))
            mains.insert(groups[p], p);
    }
    // Numbers are given group by group in the order of their names, each group's main pattern
    // first: an order of the feed's content, never of its rows.
    std::vector<size_t> order(patterns.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (groups[a] != groups[b])
            return groups[a] < groups[b];
        return mains.value(groups[a]) == a && mains.value(groups[b]) != b;
    });

    std::vector<NumberRequest> requests;
    QSet<int> withoutEnglish;
    std::vector<bool> routesWritten(feed.Routes.size(), false);
    std::vector<bool> routesWithTrips(feed.Routes.size(), false);
    for (const size_t p : order) {
        const StopPattern& pattern = patterns[p];
        routesWithTrips[size_t(pattern.Route)] = true;
        if (pattern.Stops.size() < 2) {
            ++result.SkippedPatterns;
            continue;
        }
        routesWritten[size_t(pattern.Route)] = true;
        const ZoneRuns runs = zoneRuns(feed, pattern.Stops);
        const std::vector<Part> parts = splitPattern(runs.ofStop, ticketLimit);
        const std::pair<QString, bool>& group = groups[p];
        for (size_t i = 0; i < parts.size(); ++i) {
            ImportedRoute imported =
                importPart(feed, pattern, runs, parts[i], english, ticketLimit, withoutEnglish);
            ApplyLegFares(feed, pattern.Route,
                          std::span<const int>(pattern.Stops)
                              .subspan(parts[i].first, parts[i].last - parts[i].first + 1),
                          imported);
            imported.Direction = QString::fromUtf8(pattern.Direction);
            imported.Part = int(i + 1);
            imported.PartCount = int(parts.size());
            imported.PatternStops = pattern.Stops;
            imported.FirstPatternStop = parts[i].first;
            result.Routes.push_back(std::move(imported));
            requests.push_back(NumberRequest{group.first, group.second,
                                             i == 0 && mains.value(group) == p,
                                             i == 0 ? -1 : int(requests.size()) - 1});
        }
    }
    result.StopsWithoutEnglish = int(withoutEnglish.size());
    for (size_t r = 0; r < feed.Routes.size(); ++r) {
        const QString id = feed.text(feed.Routes[r].Id);
        if (!routesWithTrips[r])
            result.RoutesWithoutTrips.push_back(id);
        else if (!routesWritten[r])
            result.RoutesOfOneStop.push_back(id);
    }

    // Files that another route writes as they are take its number and no number of their own;
    // they keep the number of the last import that it, else one of them, had.
    const std::vector<int> shared = FindSharedFiles(result.Routes);
    std::vector<ListedRoute> listedRows;
    for (const ImportedRoute& route : result.Routes)
        listedRows.push_back(ListedRouteOf(route));
    const std::vector<int> kept = FindListedNumbers(listed, listedRows, result.Vanished);
    std::vector<NumberRequest> ownRequests;
    std::vector<int> requestOf(result.Routes.size(), -1);
    for (size_t i = 0; i < result.Routes.size(); ++i) {
        if (shared[i] >= 0) {
            NumberRequest& owner = ownRequests[size_t(requestOf[size_t(shared[i])])];
            if (owner.Kept == 0)
                owner.Kept = kept[i];
            continue;
        }
        NumberRequest request = requests[i];
        if (request.PreviousPart >= 0)
            request.PreviousPart = requestOf[size_t(request.PreviousPart)];
        request.Kept = kept[i];
        requestOf[i] = int(ownRequests.size());
        ownRequests.push_back(std::move(request));
    }
    std::vector<int> reserved;
    for (const ListedRoute& row : listed)
        reserved.push_back(row.Number);
    const std::vector<int> numbers = AssignRouteNumbers(ownRequests, reserved);
    for (size_t i = 0; i < result.Routes.size(); ++i) {
        const size_t owner = shared[i] >= 0 ? size_t(shared[i]) : i;
        result.Routes[i].Number = numbers[size_t(requestOf[owner])];
    }
    std::map<size_t, std::vector<size_t>> sharers;
    for (size_t i = 0; i < result.Routes.size(); ++i) {
        if (shared[i] >= 0)
            sharers[size_t(shared[i])].push_back(i);
    }
    // Rows of one route and way that share their files are one row: the table tells them apart
    // by nothing else, and would hold the same row twice.
    std::vector<bool> merged(result.Routes.size(), false);
    for (auto& [owner, others] : sharers) {
        others.insert(others.begin(), owner);
        std::vector<size_t> members;
        QSet<QString> names;
        for (const size_t member : others) {
            const QString name = result.Routes[member].PatternName();
            merged[member] = names.contains(name);
            if (!merged[member]) {
                names.insert(name);
                members.push_back(member);
            }
        }
        for (const size_t member : members) {
            for (const size_t other : members) {
                if (other != member)
                    result.Routes[member].SharedWith.push_back(result.Routes[other].PatternName());
            }
        }
    }
    std::vector<ImportedRoute> rows;
    rows.reserve(result.Routes.size());
    for (size_t i = 0; i < result.Routes.size(); ++i) {
        if (!merged[i])
            rows.push_back(std::move(result.Routes[i]));
    }
    result.Routes = std::move(rows);
    std::stable_sort(
        result.Routes.begin(), result.Routes.end(),
        [](const ImportedRoute& a, const ImportedRoute& b) { return a.Number < b.Number; });
    return result;
}

Feed ParseFeedWithFares(const FeedSource& source, FareVersion fares) {
    Feed feed = ParseFeed(source);
    ReadFareLegRules(source, feed);
    ChooseFares(feed, fares);
    return feed;
}

FeedImport ImportFeed(const FeedSource& source, bool english,
                      const std::vector<ListedRoute>& listed, FareVersion fares, int ticketLimit) {
    return ImportFeed(ParseFeedWithFares(source, fares), english, listed, ticketLimit);
}

FeedImport ImportFeed(const FeedFiles& files, bool english, const std::vector<ListedRoute>& listed,
                      FareVersion fares, int ticketLimit) {
    return ImportFeed(HeldFeedFiles(files), english, listed, fares, ticketLimit);
}

}  // namespace opendata
