#include <benchmark/benchmark.h>

#include <algorithm>

#include "FeedZip.h"
#include "PeakMemory.h"
#include "announce/AnnouncementFileWriter.h"
#include "fares/FareFileWriter.h"
#include "host/Failure.h"
#include "opendata/FeedArchive.h"
#include "opendata/GtfsImport.h"

namespace {

constexpr int RouteCount = 200;
constexpr int StopCount = 3000;
constexpr int StopsPerZone = 3;
constexpr int StopsPerTrip = 25;
constexpr int StopTimeCount = 100000;

// A city feed: 200 routes of 25 stops over 3000 stops, each route out and back, with trips
// enough for 100 000 stop times, fares for every zone pair each route passes, and a kana
// reading for every stop.
opendata::FeedFiles cityFeed() {
    opendata::FeedFiles files;
    QByteArray stops = "stop_id,stop_name,stop_lat,stop_lon,zone_id\n";
    QByteArray translations = "table_name,field_name,language,translation,record_id\n";
    for (int s = 0; s < StopCount; ++s) {
        stops += "S" + QByteArray::number(s) + "," + QStringLiteral("中央%1丁目").arg(s).toUtf8() +
                 ",35.0,139.0,Z" + QByteArray::number(s / StopsPerZone) + "\n";
        translations += "stops,stop_name,ja-Hrkt," +
                        QStringLiteral("ちゅうおう%1ちょうめ").arg(s).toUtf8() + ",S" +
                        QByteArray::number(s) + "\n";
    }
    QByteArray routes = "route_id,agency_id,route_short_name,route_long_name,route_type\n";
    QByteArray trips = "route_id,service_id,trip_id,trip_headsign,direction_id\n";
    QByteArray times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    QByteArray attributes = "fare_id,price,currency_type,payment_method,transfers\n";
    QByteArray rules = "fare_id,route_id,origin_id,destination_id,contains_id\n";
    for (int zones = 0; zones <= StopsPerTrip / StopsPerZone + 1; ++zones)
        attributes += "F" + QByteArray::number(zones) + "," + QByteArray::number(170 + 30 * zones) +
                      ",JPY,0,0\n";
    const int tripsPerRoute = StopTimeCount / StopsPerTrip / RouteCount;
    int tripNumber = 0;
    for (int r = 0; r < RouteCount; ++r) {
        const QByteArray route = "R" + QByteArray::number(r);
        routes += route + "," + "A," + QByteArray::number(r + 1) + "," +
                  QStringLiteral("中央線%1").arg(r).toUtf8() + ",3\n";
        const int first = (r * 15) % (StopCount - StopsPerTrip);
        for (int a = first / StopsPerZone; a <= (first + StopsPerTrip - 1) / StopsPerZone; ++a) {
            for (int b = first / StopsPerZone; b <= (first + StopsPerTrip - 1) / StopsPerZone; ++b)
                rules += "F" + QByteArray::number(std::abs(a - b)) + "," + route + ",Z" +
                         QByteArray::number(a) + ",Z" + QByteArray::number(b) + ",\n";
        }
        for (int t = 0; t < tripsPerRoute; ++t, ++tripNumber) {
            const int direction = t % 2;
            const QByteArray trip = "T" + QByteArray::number(tripNumber);
            trips += route + ",WD," + trip + ",終点," + QByteArray::number(direction) + "\n";
            for (int k = 0; k < StopsPerTrip; ++k) {
                const int stop = direction == 0 ? first + k : first + StopsPerTrip - 1 - k;
                times += trip + ",08:00:00,08:00:00,S" + QByteArray::number(stop) + "," +
                         QByteArray::number(k + 1) + "\n";
            }
        }
    }
    files[QStringLiteral("stops.txt")] = stops;
    files[QStringLiteral("routes.txt")] = routes;
    files[QStringLiteral("trips.txt")] = trips;
    files[QStringLiteral("stop_times.txt")] = times;
    files[QStringLiteral("fare_attributes.txt")] = attributes;
    files[QStringLiteral("fare_rules.txt")] = rules;
    files[QStringLiteral("translations.txt")] = translations;
    return files;
}

constexpr double MiB = 1024 * 1024;

// What `faretool gtfs` does between reading the zip file and writing the files: inflate,
// parse, import and encode every fare file and announcement file.
size_t importAndEncode(const QByteArray& zip) {
    const opendata::FeedImport imported = opendata::ImportFeed(opendata::FeedArchive(zip));
    for (const opendata::ImportedRoute& route : imported.Routes) {
        benchmark::DoNotOptimize(fares::EncodeFareFile(route.Stops));
        benchmark::DoNotOptimize(announce::EncodeAnnouncementFile(route.Announcements));
        if (!route.IcStops.empty())
            benchmark::DoNotOptimize(fares::EncodeFareFile(route.IcStops));
    }
    return imported.Routes.size();
}

// The city feed's 100 000 stop times. Goals: under 1 s of CPU and 64 MiB at the peak.
void ImportCityFeedFromZip(benchmark::State& state) {
    const QByteArray zip = ZipFeed(cityFeed());
    if (zip.isEmpty()) {
        state.SkipWithError("cannot make the feed's zip archive");
        return;
    }
    size_t routes = 0;
    for (auto _ : state)
        routes = importAndEncode(zip);
    state.counters["fare_files"] = double(routes);
    state.counters["peak_MiB"] = PeakBytesOf([&] { importAndEncode(zip); }) / MiB;
    state.counters["peak_goal_MiB"] = 64;
    state.counters["cpu_goal_ms"] = 1000;
}
BENCHMARK(ImportCityFeedFromZip)->Unit(benchmark::kMillisecond);

constexpr int LegRuleCount = 100000;
constexpr int StopAreaCount = 10000;

// A city feed of Fares v2 alone: 10 000 stops, each in an area of two stops (stop_areas.txt of
// 10 000 rows), 590 routes of 25 stops out and back, each a network of its own, and 100 000
// leg rules: one for every pair of areas each route passes, priced by the areas between them
// in cash, by IC card and for a child, and the rest for a network no route is in.
opendata::FeedFiles faresV2Feed() {
    constexpr int StopsPerArea = 2;
    constexpr int Routes = 590;
    const auto id = [](char kind, int number) { return kind + QByteArray::number(number, 36); };
    opendata::FeedFiles files;
    QByteArray stops = "stop_id,stop_name\n";
    QByteArray areas = "area_id,stop_id\n";
    for (int s = 0; s < StopAreaCount; ++s) {
        stops += id('s', s) + "," + QStringLiteral("中央%1丁目").arg(s).toUtf8() + "\n";
        areas += id('a', s / StopsPerArea) + "," + id('s', s) + "\n";
    }
    QByteArray products =
        "fare_product_id,fare_product_name,rider_category_id,fare_media_id,amount,currency\n";
    for (int between = 0; between <= StopsPerTrip / StopsPerArea + 1; ++between) {
        const QByteArray product = id('p', between) + ",運賃,";
        const int cash = 170 + 30 * between;
        products += product + "adult,cash," + QByteArray::number(cash) + ",JPY\n" + product +
                    "adult,ic," + QByteArray::number(cash - 3) + ",JPY\n" + product +
                    "child,cash," + QByteArray::number(cash / 2) + ",JPY\n";
    }
    QByteArray routes = "route_id,route_short_name,network_id\n";
    QByteArray trips = "route_id,trip_id,direction_id\n";
    QByteArray times = "trip_id,stop_id,stop_sequence\n";
    QByteArray rules = "network_id,from_area_id,to_area_id,fare_product_id\n";
    int ruleCount = 0;
    for (int r = 0; r < Routes; ++r) {
        const QByteArray route = id('r', r);
        routes += route + "," + QByteArray::number(r + 1) + "," + id('n', r) + "\n";
        const int first = (r * 17) % (StopAreaCount - StopsPerTrip);
        for (int a = first / StopsPerArea; a <= (first + StopsPerTrip - 1) / StopsPerArea; ++a) {
            for (int b = first / StopsPerArea; b <= (first + StopsPerTrip - 1) / StopsPerArea;
                 ++b, ++ruleCount)
                rules += id('n', r) + "," + id('a', a) + "," + id('a', b) + "," +
                         id('p', std::abs(a - b)) + "\n";
        }
        for (int direction = 0; direction < 2; ++direction) {
            const QByteArray trip = id('t', 2 * r + direction);
            trips += route + "," + trip + "," + QByteArray::number(direction) + "\n";
            for (int k = 0; k < StopsPerTrip; ++k) {
                const int stop = direction == 0 ? first + k : first + StopsPerTrip - 1 - k;
                times += trip + "," + id('s', stop) + "," + QByteArray::number(k + 1) + "\n";
            }
        }
    }
    for (; ruleCount < LegRuleCount; ++ruleCount)
        rules += "spare," + id('a', ruleCount % 5000) + "," + id('a', ruleCount / 5000) + ",p0\n";
    files[QStringLiteral("stops.txt")] = stops;
    files[QStringLiteral("routes.txt")] = routes;
    files[QStringLiteral("trips.txt")] = trips;
    files[QStringLiteral("stop_times.txt")] = times;
    files[QStringLiteral("stop_areas.txt")] = areas;
    files[QStringLiteral("fare_products.txt")] = products;
    files[QStringLiteral("fare_media.txt")] =
        QStringLiteral(
            "fare_media_id,fare_media_name,fare_media_type\ncash,現金,0\n"
            "ic,ICカード,2\n")
            .toUtf8();
    files[QStringLiteral("rider_categories.txt")] =
        QStringLiteral(
            "rider_category_id,rider_category_name,is_default_fare_category\n"
            "adult,大人,1\nchild,小児,0\n")
            .toUtf8();
    files[QStringLiteral("fare_leg_rules.txt")] = rules;
    return files;
}

// The Fares v2 feed's 100 000 leg rules and 10 000 stop areas, to cash and IC fare files.
// Goals: under 1 s of CPU and 64 MiB at the peak.
void ImportFaresV2FeedFromZip(benchmark::State& state) {
    const opendata::FeedFiles files = faresV2Feed();
    const QByteArray zip = ZipFeed(files);
    if (zip.isEmpty()) {
        state.SkipWithError("cannot make the feed's zip archive");
        return;
    }
    size_t routes = 0;
    for (auto _ : state)
        routes = importAndEncode(zip);
    state.counters["fare_files"] = double(routes);
    state.counters["leg_rules"] =
        double(files.at(QStringLiteral("fare_leg_rules.txt")).count('\n') - 1);
    state.counters["stop_areas"] =
        double(files.at(QStringLiteral("stop_areas.txt")).count('\n') - 1);
    state.counters["peak_MiB"] = PeakBytesOf([&] { importAndEncode(zip); }) / MiB;
    state.counters["peak_goal_MiB"] = 64;
    state.counters["cpu_goal_ms"] = 1000;
}
BENCHMARK(ImportFaresV2FeedFromZip)->Unit(benchmark::kMillisecond);

// The city's routes with 1000 trips each, 5 000 000 stop times in all, written as tersely as a
// feed can be (ids in base 36, no times) so stop_times.txt stays within the import's cap.
opendata::FeedFiles largeFeed() {
    constexpr int TripsPerRoute = 1000;
    const auto id = [](char kind, int number) { return kind + QByteArray::number(number, 36); };
    opendata::FeedFiles files;
    QByteArray stops = "stop_id,stop_name,zone_id\n";
    for (int s = 0; s < StopCount; ++s)
        stops += id('s', s) + "," + QStringLiteral("中央%1丁目").arg(s).toUtf8() + "," +
                 id('z', s / StopsPerZone) + "\n";
    QByteArray routes = "route_id,route_short_name\n";
    QByteArray trips = "route_id,trip_id,direction_id\n";
    QByteArray times = "trip_id,stop_id,stop_sequence\n";
    QByteArray attributes = "fare_id,price\n";
    QByteArray rules = "fare_id,route_id,origin_id,destination_id\n";
    for (int zones = 0; zones <= StopsPerTrip / StopsPerZone + 1; ++zones)
        attributes += id('f', zones) + "," + QByteArray::number(170 + 30 * zones) + "\n";
    int tripNumber = 0;
    for (int r = 0; r < RouteCount; ++r) {
        const QByteArray route = id('r', r);
        routes += route + "," + QByteArray::number(r + 1) + "\n";
        const int first = (r * 15) % (StopCount - StopsPerTrip);
        for (int a = first / StopsPerZone; a <= (first + StopsPerTrip - 1) / StopsPerZone; ++a) {
            for (int b = first / StopsPerZone; b <= (first + StopsPerTrip - 1) / StopsPerZone; ++b)
                rules += id('f', std::abs(a - b)) + "," + route + "," + id('z', a) + "," +
                         id('z', b) + "\n";
        }
        for (int t = 0; t < TripsPerRoute; ++t, ++tripNumber) {
            const int direction = t % 2;
            const QByteArray trip = id('t', tripNumber);
            trips += route + "," + trip + "," + QByteArray::number(direction) + "\n";
            for (int k = 0; k < StopsPerTrip; ++k) {
                const int stop = direction == 0 ? first + k : first + StopsPerTrip - 1 - k;
                times += trip + "," + id('s', stop) + "," + QByteArray::number(k + 1) + "\n";
            }
        }
    }
    files[QStringLiteral("stops.txt")] = stops;
    files[QStringLiteral("routes.txt")] = routes;
    files[QStringLiteral("trips.txt")] = trips;
    files[QStringLiteral("stop_times.txt")] = times;
    files[QStringLiteral("fare_attributes.txt")] = attributes;
    files[QStringLiteral("fare_rules.txt")] = rules;
    return files;
}

// A feed of the city's files with `file` replaced by `bytes`.
opendata::FeedFiles hostileFeed(const QString& file, const QByteArray& bytes) {
    opendata::FeedFiles files = cityFeed();
    files[file] = bytes;
    return files;
}

qsizetype largestFile(const opendata::FeedFiles& files) {
    qsizetype largest = 0;
    for (const auto& [name, bytes] : files)
        largest = std::max(largest, bytes.size());
    return largest;
}

// Imports (or fails to import) the zip archive of `files` as `faretool gtfs` does. Goals: the
// peak under three times the largest file inflated and under 512 MiB, the CPU time under
// `cpuGoalMs`.
void importZip(benchmark::State& state, const opendata::FeedFiles& files, double cpuGoalMs) {
    const QByteArray zip = ZipFeed(files);
    if (zip.isEmpty()) {
        state.SkipWithError("cannot make the feed's zip archive");
        return;
    }
    const auto import = [&] {
        try {
            importAndEncode(zip);
        } catch (const Failure&) {
        }
    };
    for (auto _ : state)
        import();
    state.counters["zip_KiB"] = double(zip.size()) / 1024;
    state.counters["largest_file_MiB"] = double(largestFile(files)) / MiB;
    state.counters["peak_MiB"] = PeakBytesOf(import) / MiB;
    state.counters["peak_goal_3x_file_MiB"] = 3 * double(largestFile(files)) / MiB;
    state.counters["peak_goal_MiB"] = 512;
    state.counters["cpu_goal_ms"] = cpuGoalMs;
}

void ImportFiveMillionStopTimesFromZip(benchmark::State& state) {
    importZip(state, largeFeed(), 5000);
}
BENCHMARK(ImportFiveMillionStopTimesFromZip)->Unit(benchmark::kMillisecond)->Iterations(1);

// 32 million one-letter lines in stops.txt, refused for want of stop_name.
void RefuseStopsOfOneLetterLines(benchmark::State& state) {
    QByteArray lines;
    lines.reserve(64 * 1024 * 1024);
    for (int i = 0; i < 32 * 1024 * 1024 - 1; ++i)
        lines += "a\n";
    importZip(state, hostileFeed(QStringLiteral("stops.txt"), lines), 5000);
}
BENCHMARK(RefuseStopsOfOneLetterLines)->Unit(benchmark::kMillisecond)->Iterations(1);

// One line of 32 million columns, refused for more columns than stops.txt has.
void RefuseStopsOfOneLineOfManyColumns(benchmark::State& state) {
    QByteArray line(64 * 1024 * 1024 - 1, ',');
    for (qsizetype i = 0; i < line.size(); i += 2)
        line[i] = 'a';
    line.back() = '\n';
    importZip(state, hostileFeed(QStringLiteral("stops.txt"), line), 5000);
}
BENCHMARK(RefuseStopsOfOneLineOfManyColumns)->Unit(benchmark::kMillisecond)->Iterations(1);

// Files of the smallest rows the import keeps something of: each row costs more than its
// bytes, so these are bounded by the rows a feed may hold (refused past them), not its bytes.
// `row(i)` is the i-th row after `header`, up to 60 MiB of them.
template <typename Row>
void refuseTinyRows(benchmark::State& state, const QString& name, QByteArray text, Row row) {
    for (int i = 0; text.size() < 60 * 1024 * 1024; ++i)
        text += row(QByteArray::number(i, 36));
    importZip(state, hostileFeed(name, text), 5000);
}

void RefuseTripsOfTinyRows(benchmark::State& state) {
    refuseTinyRows(state, QStringLiteral("trips.txt"), "route_id,trip_id\n",
                   [](const QByteArray& id) { return "R1," + id + "\n"; });
}
BENCHMARK(RefuseTripsOfTinyRows)->Unit(benchmark::kMillisecond)->Iterations(1);

void RefuseStopsOfTinyRows(benchmark::State& state) {
    refuseTinyRows(state, QStringLiteral("stops.txt"), "stop_id,stop_name\n",
                   [](const QByteArray& id) { return id + ",a\n"; });
}
BENCHMARK(RefuseStopsOfTinyRows)->Unit(benchmark::kMillisecond)->Iterations(1);

// Fare rules of a zone pair each, refused past the cap on rows.
void RefuseFareRulesOfTinyRows(benchmark::State& state) {
    refuseTinyRows(state, QStringLiteral("fare_rules.txt"), "fare_id,origin_id,destination_id\n",
                   [](const QByteArray& zone) { return "F1," + zone + ",z\n"; });
}
BENCHMARK(RefuseFareRulesOfTinyRows)->Unit(benchmark::kMillisecond)->Iterations(1);

// Leg rules of an area pair each, every area new, refused past the cap on rows.
void RefuseLegRulesOfTinyRows(benchmark::State& state) {
    opendata::FeedFiles files = cityFeed();
    files[QStringLiteral("fare_products.txt")] = "fare_product_id,amount\np,170\n";
    QByteArray rules = "from_area_id,to_area_id,fare_product_id\n";
    for (int i = 0; rules.size() < 60 * 1024 * 1024; ++i)
        rules += QByteArray::number(i, 36) + ",a,p\n";
    files[QStringLiteral("fare_leg_rules.txt")] = rules;
    importZip(state, files, 5000);
}
BENCHMARK(RefuseLegRulesOfTinyRows)->Unit(benchmark::kMillisecond)->Iterations(1);

// One fare's zone set of 990 000 zones named in falling order, where each would go first in a
// sorted list.
void ImportZoneSetNamedInFallingOrder(benchmark::State& state) {
    QByteArray rules = "fare_id,contains_id\n";
    for (int i = 990000; i > 0; --i)
        rules += "F1,z" + QByteArray::number(i).rightJustified(7, '0') + "\n";
    importZip(state, hostileFeed(QStringLiteral("fare_rules.txt"), rules), 5000);
}
BENCHMARK(ImportZoneSetNamedInFallingOrder)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
