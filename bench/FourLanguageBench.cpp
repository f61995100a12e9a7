#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include "FirstMixedSample.h"
#include "announce/AnnouncementFileWriter.h"
#include "app/ProgramWindows.h"
#include "drive/TapePlayer.h"
#include "options/Options.h"

namespace {

// The four parts of an entry as the import writes them.
const QStringList Parts = {
    QStringLiteral("次は、市民病院前です。"),
    QStringLiteral("The next stop is Shimin Byoin-mae."),
    QStringLiteral("[zh]下一站是 市民医院前。"),
    QStringLiteral("다음 정류장은 시민병원앞입니다."),
};

// "送り" on a fresh engine and a UTF-8 tape of one four-language entry, until its speech reaches
// the mixer. The entry starts with part `first` and goes on round the four, so that each
// language comes first once: its voice is loaded by that press, and its load is part of what
// is measured. Goal: the first sample under 200 ms, whichever language starts.
void BM_FourLanguageEntryUntilFirstSample(benchmark::State& state) {
    const qsizetype first = qsizetype(state.range(0));
    QString text;
    for (qsizetype i = 0; i < Parts.size(); ++i)
        text += Parts[(first + i) % Parts.size()];
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("1tp.csv")));
    const QByteArray tapeBytes = announce::EncodeAnnouncementCsv({{text, 0, 0}});
    if (!file.open(QIODevice::WriteOnly) || file.write(tapeBytes) != tapeBytes.size()) {
        state.SkipWithError("cannot write the tape");
        return;
    }
    file.close();
    const Options options = DefaultOptions();
    drive::TapePlayer tape(options);
    const QString tapeFolder = folder.path() + QLatin1Char('/');
    double slowestMs = 0;
    for (auto _ : state) {
        tape.InitSpeech();
        tape.LoadTapeData(tapeFolder, QStringLiteral("1"));
        if (!tape.SpeechEngine()) {
            state.SkipWithError("no speech engine");
            return;
        }
        const double seconds = FirstMixedSample::SecondsUntilHeard([&] { tape.TapeNext(); });
        state.SetIterationTime(seconds);
        slowestMs = std::max(slowestMs, seconds * 1000);
        tape.ReleaseSpeech();
    }
    state.counters["slowest_first_sample_ms"] = slowestMs;
    state.counters["goal_ms"] = 200;
    state.SetLabel(slowestMs < 200 ? "goal met: first sample < 200 ms"
                                   : "goal missed: first sample < 200 ms");
    ProgramWindows::destroyAll();
}

}  // namespace

BENCHMARK(BM_FourLanguageEntryUntilFirstSample)
    ->ArgName("first_part")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
