#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "FirstMixedSample.h"
#include "SoundFiles.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/VoiceModules.h"
#include "sound/mdlSndAPI.h"

namespace {

constexpr int ThreeMinutesMs = 3 * 60 * 1000;

// Three minutes of tone and three minutes of notes, written once.
struct LongFiles {
    LongFiles() {
        mp3 = folder.filePath(QStringLiteral("three minutes.mp3"));
        midi = folder.filePath(QStringLiteral("three minutes.mid"));
        SoundFiles::WriteMp3(mp3, ThreeMinutesMs);
        SoundFiles::WriteMidi(midi, ThreeMinutesMs / 500, 500);
        click = folder.filePath(QStringLiteral("click.wav"));
        SoundFiles::WriteWave(click, 20);
    }
    QTemporaryDir folder;
    QString mp3;
    QString midi;
    QString click;
};

const LongFiles& Files() {
    static const LongFiles files;
    return files;
}

// Time until the call returns; the file decodes on the channel's own thread meanwhile. Between
// calls the previous play gets time to decode and sound, so each call also cuts it off.
void AsyncPlay(benchmark::State& state, const QString& file) {
    for (auto _ : state) {
        mdlSndAPI::SndPlay(file, QStringLiteral("S1"), false, 0);
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        state.ResumeTiming();
    }
    mdlSndAPI::SndCloseAll();
}

void BM_AsyncSndPlayThreeMinuteMp3(benchmark::State& state) {
    AsyncPlay(state, Files().mp3);
}
void BM_AsyncSndPlayThreeMinuteMidi(benchmark::State& state) {
    AsyncPlay(state, Files().midi);
}

void BM_EngineSpeakUntilFirstSampleReachesTheMixer(benchmark::State& state) {
    const auto engine = JapaneseSpeechEngine::Create({});
    if (!engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    // Fifteen characters, kanji among them.
    const QString announcement = QStringLiteral("まもなく市役所前に到着します。");
    for (auto _ : state) {
        engine->EngineStop();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        state.SetIterationTime(
            FirstMixedSample::SecondsUntilHeard([&] { engine->EngineSpeak(announcement); }));
    }
    engine->EngineStop();
}

}  // namespace

BENCHMARK(BM_AsyncSndPlayThreeMinuteMp3)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_AsyncSndPlayThreeMinuteMidi)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_EngineSpeakUntilFirstSampleReachesTheMixer)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});
    // The process's first play opens the audio device, probing the drivers; that happens once
    // and is not what the benchmarks measure.
    mdlSndAPI::SndPlay(Files().click, QStringLiteral("S4"), true, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
