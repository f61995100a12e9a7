#include <benchmark/benchmark.h>

#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "FirstMixedSample.h"
#include "announce/AnnouncementFileReader.h"
#include "announce/AnnouncementFileWriter.h"
#include "app/ProgramWindows.h"
#include "control/TapePlayer.h"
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
    return DataIo::EncodeAnnouncementFile(entries);
}

void BM_DecodeAnnouncementFileOf300Entries(benchmark::State& state) {
    const QByteArray bytes = LongTape();
    for (auto _ : state)
        benchmark::DoNotOptimize(DataIo::DecodeAnnouncementFile(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Reading the file from disk too, as the route set does.
void BM_ReadAnnouncementFileOf300Entries(benchmark::State& state) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("300tp.csv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(LongTape()) < 0) {
        state.SkipWithError("cannot write the tape");
        return;
    }
    file.close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DataIo::ReadAnnouncementFile(folder.path() + QLatin1Char('/'), QStringLiteral("300")));
    }
}

// "送り" on a fresh tape whose first entry is twenty characters, no chime, until the speech
// reaches the mixer.
void BM_TapeNextUntilFirstSampleReachesTheMixer(benchmark::State& state) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("1tp.csv")));
    const QString twenty = QStringLiteral("次は、市役所前です。お降りの方はどうぞ。");
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(DataIo::EncodeAnnouncementFile({{twenty, 0, 0}})) < 0) {
        state.SkipWithError("cannot write the tape");
        return;
    }
    file.close();
    QGroupBox group;
    const Options options = DefaultOptions();
    TapePlayer tape(options);
    tape.setControls({&group, {}});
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

}  // namespace

BENCHMARK(BM_DecodeAnnouncementFileOf300Entries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAnnouncementFileOf300Entries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapeNextUntilFirstSampleReachesTheMixer)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);
