/*
 * Times two jobs on a folder of generated routes: reading the folder into a catalog, and matching
 * each route of that catalog against a typed text. Both benchmarks write the folder to a temporary
 * directory before their timed loop and stop with an error if that fails. The read covers the
 * folder afresh in each iteration, while the filter reads once and then walks the routes already
 * in memory.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "announce/AnnouncementFileWriter.h"
#include "control/RouteCatalog.h"
#include "fares/FareFileWriter.h"

namespace {

// A folder as a large import leaves it: `count` routes of 40 stops, each with its
// announcement file, and a routes.csv naming them all.
bool writeFolder(const QString& folder, int count) {
    QByteArray table = "route,route_id,short_name,long_name,first_stop,last_stop,headsign\n";
    for (int route = 1; route <= count; ++route) {
        std::vector<FareRecord> stops(40);
        std::vector<TapeEntry> announcements;
        for (int k = 0; k < 40; ++k) {
            stops[size_t(k)].StopName = QStringLiteral("若葉台%1丁目%2").arg(route).arg(k);
            stops[size_t(k)].TicketNumber = static_cast<qint16>(k + 1);
            // Fares rise by 10 per column, from 170 in column 0 to 480 in column 31.
            for (int c = 0; c < 32; ++c)
                stops[size_t(k)].Columns[size_t(c)] = static_cast<qint16>(170 + 10 * c);
            announcements.push_back(
                {QStringLiteral("次は、わかばだい%1ちょうめです。").arg(k), 1, 1});
        }
        QFile fare(QStringLiteral("%1/%2.hy3").arg(folder).arg(route));
        QFile tape(QStringLiteral("%1/%2tp.csv").arg(folder).arg(route));
        if (!fare.open(QIODevice::WriteOnly) || !tape.open(QIODevice::WriteOnly))
            return false;
        fare.write(fares::EncodeFareFile(stops));
        tape.write(announce::EncodeAnnouncementFile(announcements));
        // A single arg() replaces every %1, so route 7 becomes "7,R7,7,若葉台線,若葉台7丁目0,若葉台7丁目39,駅前",
        // whose stop names match those built above for k = 0 and k = 39.
        table += QStringLiteral("%1,R%1,%1,若葉台線,若葉台%1丁目0,若葉台%1丁目39,駅前\n")
                     .arg(route)
                     .toUtf8();
    }
    QFile routes(folder + QStringLiteral("/routes.csv"));
    // A short write counts as failure, because a cut table would no longer name all the routes.
    return routes.open(QIODevice::WriteOnly) && routes.write(table) == table.size();
}

// The route list of "系統一覧" over a folder of 1 000 fare files: the goal is under 200 ms.
void ReadThousandRoutes(benchmark::State& state) {
    QTemporaryDir folder;
    if (!writeFolder(folder.path(), int(state.range(0)))) {
        state.SkipWithError("cannot write the folder");
        return;
    }
    for (auto _ : state) {
        const RouteCatalog::Catalog catalog = RouteCatalog::Read(folder.path(), folder.path());
        // A short list or a refused last route would mean less work was timed, so the run ends as
        // an error instead of giving a flattering figure.
        if (catalog.Routes.size() != size_t(state.range(0)) || catalog.Routes.back().Refused)
            state.SkipWithError("the folder did not list whole");
        benchmark::DoNotOptimize(catalog.Routes.data());
    }
}
BENCHMARK(ReadThousandRoutes)->Arg(1000)->Unit(benchmark::kMillisecond);

// Filtering the whole list as one key is typed.
void FilterThousandRoutes(benchmark::State& state) {
    QTemporaryDir folder;
    if (!writeFolder(folder.path(), 1000)) {
        state.SkipWithError("cannot write the folder");
        return;
    }
    const RouteCatalog::Catalog catalog = RouteCatalog::Read(folder.path(), folder.path());
    for (auto _ : state) {
        int shown = 0;
        for (const RouteCatalog::Route& route : catalog.Routes)
            shown += RouteCatalog::Matches(route, QStringLiteral("ワカバダイ39")) ? 1 : 0;
        // Using the count keeps the compiler from dropping the matching as dead work.
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(FilterThousandRoutes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
