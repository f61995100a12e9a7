#include "opendata/GtfsImport.h"

#include <QSet>
#include <algorithm>

#include "fares/FareTable.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"
#include "opendata/RouteNumbers.h"
#include "opendata/StopPatterns.h"

namespace OpenData {

namespace {

// The longest stop name a fare file can hold, in Shift_JIS bytes.
constexpr qsizetype MaxNameBytes = 32767;

// A name or reading of `stop` as the Shift_JIS files will hold it: line breaks become spaces
// and characters without a Shift_JIS form the codec's substitute. `substituted` tells whether
// any was. A text too long for a fare file throws `Failure`.
QString shiftJisForm(const FeedStop& stop, QString text, bool& substituted) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = ShiftJis::encode(text);
    if (bytes.size() > MaxNameBytes)
        throw Failure(
            Failure::Overflow,
            QStringLiteral("stop \"%1\": a name or reading of more than %2 Shift_JIS bytes")
                .arg(QString::fromUtf8(stop.Id))
                .arg(MaxNameBytes));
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
// `zones[r]` is the zone of run r.
struct ZoneRuns {
    std::vector<int> ofStop;
    std::vector<QByteArray> zones;
};

ZoneRuns zoneRuns(const Feed& feed, const std::vector<int>& stops) {
    ZoneRuns runs;
    runs.ofStop.assign(stops.size(), 0);
    runs.zones.push_back(feed.Stops[size_t(stops.front())].Zone);
    for (size_t k = 1; k < stops.size(); ++k) {
        const QByteArray& zone = feed.Stops[size_t(stops[k])].Zone;
        const bool sameZone = zone == runs.zones.back();
        if (!sameZone)
            runs.zones.push_back(zone);
        runs.ofStop[k] = runs.ofStop[k - 1] + (sameZone ? 0 : 1);
    }
    return runs;
}

// The lowest fare from the zone of run `run` to a stop after it that one fare table can reach:
// what a rider boarding there pays at least.
std::optional<qint16> lowestLaterFare(const FareRules& fares, const QByteArray& route,
                                      const ZoneRuns& runs, size_t run) {
    const QByteArray& origin = runs.zones[run];
    RideZones zones;
    if (fares.hasZoneSets())
        AddRideZone(zones, origin);
    std::optional<qint16> lowest;
    for (size_t later = run + 1; later < runs.zones.size() && later - run < MaxTicketNumbers;
         ++later) {
        const QByteArray& destination = runs.zones[later];
        if (fares.hasZoneSets())
            AddRideZone(zones, destination);
        if (destination == origin)
            continue;
        const std::optional<qint16> fare = fares.find(route, origin, destination, zones).Price;
        if (fare && (!lowest || *fare < *lowest))
            lowest = fare;
    }
    return lowest;
}

std::vector<Part> splitPattern(const std::vector<int>& runs) {
    std::vector<Part> parts;
    size_t first = 0;
    for (;;) {
        size_t last = first + 1;
        while (last + 1 < runs.size() && runs[last + 1] - runs[first] < MaxTicketNumbers &&
               last + 1 - first < size_t(FareTable::SlotCount))
            ++last;
        parts.push_back(Part{first, last});
        if (last + 1 >= runs.size())
            return parts;
        first = last;
    }
}

ImportedRoute importPart(const Feed& feed, const StopPattern& pattern, const ZoneRuns& zoneRuns,
                         const Part& part) {
    const std::vector<int>& runs = zoneRuns.ofStop;
    const FeedRoute& route = feed.Routes[size_t(pattern.Route)];
    ImportedRoute imported;
    imported.RouteId = QString::fromUtf8(route.Id);
    imported.ShortName = route.ShortName;
    imported.LongName = route.LongName;
    imported.Headsign = pattern.Headsign;

    const int firstRun = runs[part.first];
    imported.TicketCount = runs[part.last] - firstRun + 1;
    // The zone that issues each ticket number, from 1.
    std::vector<QByteArray> ticketZones(size_t(imported.TicketCount) + 1);
    for (size_t k = part.first; k <= part.last; ++k)
        ticketZones[size_t(runs[k] - firstRun + 1)] = feed.Stops[size_t(pattern.Stops[k])].Zone;

    QSet<QByteArray> missing;
    // The lowest later fare of the run last asked for: the stops of a run come together.
    int lowestRun = -1;
    std::optional<qint16> lowest;
    for (size_t k = part.first; k <= part.last; ++k) {
        const FeedStop& stop = feed.Stops[size_t(pattern.Stops[k])];
        bool substituted = false;
        FareRecord record;
        record.StopName = shiftJisForm(stop, stop.Name, substituted);
        record.TicketNumber = qint16(runs[k] - firstRun + 1);
        // From the ticket just issued back to the first, so the zones ridden only grow.
        RideZones zones;
        for (int c = record.TicketNumber; c >= 1; --c) {
            const QByteArray& origin = ticketZones[size_t(c)];
            if (feed.Fares.hasZoneSets())
                AddRideZone(zones, origin);
            FareMatch fare = feed.Fares.find(route.Id, origin, stop.Zone, zones);
            imported.SeveralFareCells += fare.SeveralPrices ? 1 : 0;
            // Feeds where every stop is a zone give no fare from a zone to itself.
            if (!fare.Price && c == record.TicketNumber) {
                if (lowestRun != runs[k]) {
                    lowestRun = runs[k];
                    lowest = lowestLaterFare(feed.Fares, route.Id, zoneRuns, size_t(runs[k]));
                }
                fare.Price = lowest;
                imported.OwnZoneCells += lowest ? 1 : 0;
            }
            record.Columns[size_t(c - 1)] = fare.Price.value_or(qint16(-1));
            if (!fare.Price)
                missing.insert(origin + '\0' + stop.Zone);
        }
        imported.Stops.push_back(std::move(record));

        if (k > part.first) {
            const QString reading =
                shiftJisForm(stop, stop.Reading.isEmpty() ? stop.Name : stop.Reading, substituted);
            // A part that ends before the trip does hands on to the next part there.
            const QString text = k + 1 == pattern.Stops.size()
                                     ? QStringLiteral("終点、%1です。").arg(reading)
                                     : QStringLiteral("次は、%1です。").arg(reading);
            imported.Announcements.push_back(TapeEntry{text, 1, 1});
        }
        imported.SubstitutedNames += substituted ? 1 : 0;
    }
    imported.MissingFarePairs = int(missing.size());
    return imported;
}

}  // namespace

FeedImport ImportFeed(const Feed& feed) {
    FeedImport result;
    for (const StopPattern& pattern : FindStopPatterns(feed)) {
        if (pattern.Stops.size() < 2) {
            ++result.SkippedPatterns;
            continue;
        }
        const ZoneRuns runs = zoneRuns(feed, pattern.Stops);
        const std::vector<Part> parts = splitPattern(runs.ofStop);
        for (size_t i = 0; i < parts.size(); ++i) {
            ImportedRoute imported = importPart(feed, pattern, runs, parts[i]);
            imported.Part = int(i + 1);
            imported.PartCount = int(parts.size());
            result.Routes.push_back(std::move(imported));
        }
    }
    std::vector<QString> wanted;
    wanted.reserve(result.Routes.size());
    for (const ImportedRoute& route : result.Routes)
        wanted.push_back(route.ShortName);
    const std::vector<int> numbers = AssignRouteNumbers(wanted);
    for (size_t i = 0; i < numbers.size(); ++i)
        result.Routes[i].Number = numbers[i];
    return result;
}

FeedImport ImportFeed(const FeedFiles& files) {
    return ImportFeed(ParseFeed(files));
}

}  // namespace OpenData
