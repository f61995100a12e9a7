#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "fares/FareTable.h"

namespace {

// A full route: 301 stops with names of ten characters and every column used.
std::vector<FareRecord> fullRoute() {
    std::vector<FareRecord> records(FareTable::SlotCount);
    for (int k = 0; k < FareTable::SlotCount; ++k) {
        FareRecord& record = records[static_cast<size_t>(k)];
        record.StopName = QStringLiteral("若葉台ニュータウン%1").arg(k % 10);
        record.TicketNumber = static_cast<qint16>(k + 1);
        for (int c = 0; c < FareRecord::ColumnCount; ++c) {
            record.Columns[static_cast<size_t>(c)] = static_cast<qint16>(170 + 10 * (c % 40));
        }
    }
    return records;
}

void ReadFullRouteFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("301.hy3"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the route file");
        return;
    }
    file.write(DataIo::EncodeFareFile(fullRoute()));
    file.close();
    for (auto _ : state) {
        DataIo::FareFileReader reader(path);
        benchmark::DoNotOptimize(reader.ReadCount());
        std::vector<FareRecord> records = reader.ReadRecords();
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(ReadFullRouteFile)->Unit(benchmark::kMicrosecond);

void FillFullTable(benchmark::State& state) {
    const std::vector<FareRecord> records = fullRoute();
    FareTable table;
    for (auto _ : state) {
        DataIo::FillFareTable(table, records);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FillFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
