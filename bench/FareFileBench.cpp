#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>

#include "PeakMemory.h"
#include "fares/FareCsv.h"
#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "fares/FareTable.h"
#include "fares/FareTableLoad.h"
#include "host/Failure.h"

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
    file.write(fares::EncodeFareFile(fullRoute()));
    file.close();
    for (auto _ : state) {
        fares::FareFileReader reader(path);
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
        fares::FillFareTable(table, records);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FillFullTable)->Unit(benchmark::kMicrosecond);

// The process's resident memory now and at its peak since the last ResetPeakMemory, in kB.
qint64 statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void resetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A file of `size` bytes with the count `count` and records whose names are 65,535 bytes:
// the first `writtenRecords` records are written, the rest of the file is a hole, so that a
// file of gigabytes takes no disk.
bool writeLongNameFile(const QString& path, qint16 count, int writtenRecords, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    char bytes[2];
    qToLittleEndian(count, bytes);
    file.write(bytes, 2);
    const QByteArray name(0xFFFF, 'A');
    const QByteArray fields(2 + 2 * FareRecord::ColumnCount, '\1');
    qToLittleEndian<quint16>(0xFFFF, bytes);
    for (int k = 0; k < writtenRecords; ++k) {
        file.write(bytes, 2);
        file.write(name);
        file.write(fields);
    }
    return file.resize(size) && file.error() == QFileDevice::NoError;
}

// The route set's reading of a fare file into the table, as the program does it, with the
// memory it takes above the process's resident memory before it and the time.
void readIntoTable(benchmark::State& state, const QString& path) {
    FareTable table;
    double peakAboveIdleMegabytes = 0;
    double slowestMilliseconds = 0;
    for (auto _ : state) {
        table.ClearFareTable();
        const qint64 idle = statusKilobytes("VmRSS:");
        resetPeakMemory();
        const auto start = std::chrono::steady_clock::now();
        try {
            fares::FareFileReader reader(path);
            benchmark::DoNotOptimize(reader.ReadCount());
            fares::LoadFareTable(reader, table);
        } catch (const Failure&) {
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        slowestMilliseconds = std::max(slowestMilliseconds, took.count());
        peakAboveIdleMegabytes =
            std::max(peakAboveIdleMegabytes, double(statusKilobytes("VmHWM:") - idle) / 1024.0);
        benchmark::ClobberMemory();
    }
    state.counters["peak_MB_above_idle"] = peakAboveIdleMegabytes;
    state.counters["slowest_ms"] = slowestMilliseconds;
}

// The 2.16 GB file of 32,767 records with names of 65,535 bytes: it fails with "インデックスが
// 有効範囲にありません。" as a file of more than 301 records does.
void RouteSetOfA2GigabyteFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2gb.hy3"));
    const qint64 size = 2 + qint64(32767) * (2 + 0xFFFF + 2 + 2 * FareRecord::ColumnCount);
    if (!writeLongNameFile(path, 32767, 302, size)) {
        state.SkipWithError("cannot write the sparse 2 GB file");
        return;
    }
    state.SetLabel("goal: peak < 50 MB above idle, < 100 ms");
    readIntoTable(state, path);
}
BENCHMARK(RouteSetOfA2GigabyteFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The largest file the table takes: 301 records with names of 65,535 bytes and a count of
// 32,767, read whole before it fails at record 302.
void RouteSetOfTheLargestTableFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.hy3"));
    if (!writeLongNameFile(path, 32767, FareTable::SlotCount, fares::LargestFareFileSize)) {
        state.SkipWithError("cannot write the largest fare file");
        return;
    }
    state.SetLabel("goal: peak < 50 MB above idle (all 301 names are decoded)");
    readIntoTable(state, path);
}
BENCHMARK(RouteSetOfTheLargestTableFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// `lines` over and over up to 32 MiB, the most faretool reads.
QByteArray fareCsvOf(const QByteArray& lines) {
    constexpr qsizetype InputBytes = 32 * 1024 * 1024;
    QByteArray csv = lines.repeated(InputBytes / lines.size() + 1);
    csv.truncate(InputBytes);
    return csv;
}

// to-hy3 on a table at faretool's input limit, of rows too many for the fare table
// (argument 0), or of bad cells between comment lines (argument 1). Goal: the peak under 3
// times the input.
void ConvertFareCsvAtTheInputLimit(benchmark::State& state) {
    const QByteArray csv =
        state.range(0) == 0
            ? fareCsvOf(QStringLiteral("停留所,1,").toUtf8() + QByteArray("170,").repeated(150) +
                        "\n")
            : fareCsvOf("# a comment\nx,y," + QByteArray("a,").repeated(160) + "\n");
    double peak = 0;
    for (auto _ : state) {
        peak = PeakBytesOf([&] {
            const fares::FareConversion conversion = fares::ConvertCsvToFareFile(csv);
            benchmark::DoNotOptimize(conversion.Errors.size());
        });
    }
    constexpr double MiB = 1024 * 1024;
    state.counters["input_MiB"] = double(csv.size()) / MiB;
    state.counters["peak_MiB"] = peak / MiB;
    state.counters["peak_goal_MiB"] = 3 * double(csv.size()) / MiB;
}
BENCHMARK(ConvertFareCsvAtTheInputLimit)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
