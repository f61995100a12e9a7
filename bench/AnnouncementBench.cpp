#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "FirstMixedSample.h"
#include "announce/AnnouncementFileReader.h"
#include "announce/AnnouncementFileWriter.h"
#include "app/ProgramWindows.h"
#include "drive/TapePlayer.h"
#include "options/Options.h"
#include "sound/JapaneseSpeechEngine.h"

namespace {

// A long route's tape: 300 entries, next-stop words with kanji and kana, some quoted.
QByteArray LongTape() {
    std::vector<TapeEntry> entries;
    for (int i = 1; i <= 300; ++i) {
        const QString text = i % 10 == 0 ? QStringLiteral("次は、%1丁目、市民病院前です。").arg(i)
                                         : QStringLiteral("次は、本町%1丁目です。").arg(i);
        entries.push_back({text, 1, qint16(i % 4)});
    }
    return announce::EncodeAnnouncementFile(entries);
}

void BM_DecodeAnnouncementFileOf300Entries(benchmark::State& state) {
    const QByteArray bytes = LongTape();
    for (auto _ : state)
        benchmark::DoNotOptimize(announce::DecodeAnnouncementFile(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Writes `bytes` as the announcement file `name` of `folder`; false when it cannot.
bool WriteTape(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reading the file from disk too, as the route set does.
void BM_ReadAnnouncementFileOf300Entries(benchmark::State& state) {
    QTemporaryDir folder;
    if (!WriteTape(folder, QStringLiteral("300tp.csv"), LongTape())) {
        state.SkipWithError("cannot write the tape");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(announce::ReadAnnouncementFile(folder.path() + QLatin1Char('/'),
                                                                QStringLiteral("300")));
    }
}

// "送り" on a fresh tape whose first entry is twenty characters, no chime, until the speech
// reaches the mixer.
void BM_TapeNextUntilFirstSampleReachesTheMixer(benchmark::State& state) {
    QTemporaryDir folder;
    const QString twenty = QStringLiteral("次は、市役所前です。お降りの方はどうぞ。");
    if (!WriteTape(folder, QStringLiteral("1tp.csv"),
                   announce::EncodeAnnouncementFile({{twenty, 0, 0}}))) {
        state.SkipWithError("cannot write the tape");
        return;
    }
    const Options options = DefaultOptions();
    drive::TapePlayer tape(options);
    tape.InitSpeech();
    const QString tapeFolder = folder.path() + QLatin1Char('/');
    // The first entry a user can hear, at its worst: "送り" at once after the first load,
    // which starts the engine (its module, dictionary and voice), and its speech opens the
    // audio device. A route set leaves three seconds of lamp test in between.
    const double firstMs = FirstMixedSample::SecondsUntilHeard([&] {
                               tape.LoadTapeData(tapeFolder, QStringLiteral("1"));
                               tape.TapeNext();
                           }) *
                           1000;
    JapaneseSpeechEngine* engine = tape.SpeechEngine();
    if (!engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    const auto speakOnce = [&] {
        tape.LoadTapeData(tapeFolder, QStringLiteral("1"));
        engine->EngineStop();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return FirstMixedSample::SecondsUntilHeard([&] { tape.TapeNext(); });
    };
    for (auto _ : state)
        state.SetIterationTime(speakOnce());
    state.counters["first_entry_ms"] = firstMs;
    tape.ReleaseSpeech();
    ProgramWindows::destroyAll();
}

// The resident memory of the process in megabytes.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most memory above `idleMb` while `seconds` pass.
double PeakMbAbove(double idleMb, double seconds) {
    double peak = idleMb;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        peak = std::max(peak, ResidentMb());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return peak - idleMb;
}

// Entries of every kind the tape speaks; the long ones are sentence after sentence of stop
// announcements up to the reader's limit.
QString Entry(int kind) {
    const QString sentence =
        QStringLiteral("次は、市立総合病院前です。お降りの方はお知らせください。");
    const auto repeated = [&](qsizetype length) {
        QString text;
        while (text.size() + sentence.size() <= length)
            text += sentence;
        return text;
    };
    switch (kind) {
        case 0:
            return QStringLiteral("次は、市役所前です。お降りの方はどうぞ。");
        case 1:
            return QStringLiteral("次は、市民病院前です。The next stop is Shimin Byoin-mae.");
        case 2:
            return QStringLiteral("The next stop is Shimin Byoin-mae. 次は、市民病院前です。");
        case 3:
            return repeated(10000);
        default:
            return repeated(announce::EntryTextLimit);
    }
}

// "送り" on a fresh engine and tape of one entry of `kind`, until its speech reaches the mixer;
// then the memory the process takes above what it took before the press, while the entry
// speaks on for a second and a half.
void BM_EntryUntilFirstSample(benchmark::State& state) {
    QTemporaryDir folder;
    if (!WriteTape(folder, QStringLiteral("1tp.csv"),
                   announce::EncodeAnnouncementFile({{Entry(int(state.range(0))), 0, 0}}))) {
        state.SkipWithError("cannot write the tape");
        return;
    }
    const Options options = DefaultOptions();
    drive::TapePlayer tape(options);
    const QString tapeFolder = folder.path() + QLatin1Char('/');
    double firstMs = 0;
    double peakMb = 0;
    for (auto _ : state) {
        tape.InitSpeech();
        tape.LoadTapeData(tapeFolder, QStringLiteral("1"));
        if (!tape.SpeechEngine()) {
            state.SkipWithError("no speech engine");
            return;
        }
        const double idleMb = ResidentMb();
        const double seconds = FirstMixedSample::SecondsUntilHeard([&] { tape.TapeNext(); });
        state.SetIterationTime(seconds);
        firstMs = std::max(firstMs, seconds * 1000);
        peakMb = std::max(peakMb, PeakMbAbove(idleMb, 1.5));
        tape.ReleaseSpeech();
    }
    state.counters["slowest_first_sample_ms"] = firstMs;
    state.counters["peak_mb_above_idle"] = peakMb;
    ProgramWindows::destroyAll();
}

}  // namespace

BENCHMARK(BM_EntryUntilFirstSample)
    ->ArgName("entry")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_DecodeAnnouncementFileOf300Entries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAnnouncementFileOf300Entries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapeNextUntilFirstSampleReachesTheMixer)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);
