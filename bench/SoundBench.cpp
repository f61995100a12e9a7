/*
 * Measures three costs of sound: how long an asynchronous play call holds its caller, how long
 * until the first sample is mixed, and how much resident memory four long files add while playing.
 * The test files are generated once and shared by the benchmarks. Results that must be compared
 * across benchmarks go into function-local statics, which PrintGoals reads after the runs have
 * ended. main therefore has a fixed order: open the audio device with a first play, run the
 * benchmarks, then print.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "FirstMixedSample.h"
#include "SoundFiles.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceModules.h"

namespace {

constexpr int ThreeMinutesMs = 3 * 60 * 1000;

// Three minutes of tone and three minutes of notes, written once.
struct LongFiles {
    LongFiles() {
        mp3 = folder.filePath(QStringLiteral("three minutes.mp3"));
        midi = folder.filePath(QStringLiteral("three minutes.mid"));
        wave = folder.filePath(QStringLiteral("three minutes.wav"));
        SoundFiles::WriteMp3(mp3, ThreeMinutesMs);
        // The note count follows from the length: 180000 / 500 = 360 notes of 500 ms each.
        SoundFiles::WriteMidi(midi, ThreeMinutesMs / 500, 500);
        SoundFiles::WriteWave(wave, ThreeMinutesMs);
        click = folder.filePath(QStringLiteral("click.wav"));
        SoundFiles::WriteWave(click, 20);
        shortWave = folder.filePath(QStringLiteral("short.wav"));
        SoundFiles::WriteWave(shortWave, 300);
    }
    QTemporaryDir folder;
    QString mp3;
    QString midi;
    QString wave;
    QString click;
    QString shortWave;
};

const LongFiles& Files() {
    // Built on the first call, which main makes before the benchmarks run, so writing the files is
    // in no timing. The temporary folder lasts as long as this object, until the process exits.
    static const LongFiles files;
    return files;
}

// Time until the call returns; the file decodes on the channel's own thread meanwhile. Between
// calls the previous play gets time to decode and sound, so each call also cuts it off.
void AsyncPlay(benchmark::State& state, const QString& file) {
    for (auto _ : state) {
        sound::Play(file, QStringLiteral("S1"), false, 0);
        // The timer stands still during the 1.5 s wait, so only the play call itself is counted.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        state.ResumeTiming();
    }
    sound::CloseAll();
}

void BM_AsyncPlayThreeMinuteMp3(benchmark::State& state) {
    AsyncPlay(state, Files().mp3);
}
void BM_AsyncPlayThreeMinuteMidi(benchmark::State& state) {
    AsyncPlay(state, Files().midi);
}

// Mean milliseconds until the first sample of each kind of file reached the mixer's output.
std::map<std::string, double>& FirstSampleMs() {
    // Keyed by the kind of file. PrintGoals looks up "short WAV" by that exact text, so the two
    // must change together.
    static std::map<std::string, double> means;
    return means;
}

// From the asynchronous play until its first sample is mixed: what the operator hears as the
// sound's delay. Each play starts on a silent channel.
void FirstSample(benchmark::State& state, const QString& file, const std::string& kind) {
    double total = 0;
    for (auto _ : state) {
        // Closing the channels and waiting 60 ms keeps the end of the previous play from being
        // taken for the new one's first sample.
        sound::CloseAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        const double seconds = FirstMixedSample::SecondsUntilHeard(
            [&] { sound::Play(file, QStringLiteral("S1"), false, 0); });
        // The benchmarks using this are registered with UseManualTime, so this value is what gets
        // reported, and the closing and waiting above stay out of it.
        state.SetIterationTime(seconds);
        total += seconds;
    }
    sound::CloseAll();
    // The sum is in seconds: 0.25 s over 10 iterations gives 0.25 * 1000 / 10 = 25 ms.
    FirstSampleMs()[kind] = total * 1000 / double(state.iterations());
}

void BM_FirstSampleOfShortWav(benchmark::State& state) {
    FirstSample(state, Files().shortWave, "short WAV");
}
void BM_FirstSampleOfThreeMinuteWav(benchmark::State& state) {
    FirstSample(state, Files().wave, "3-minute WAV");
}
void BM_FirstSampleOfThreeMinuteMp3(benchmark::State& state) {
    FirstSample(state, Files().mp3, "3-minute MP3");
}
void BM_FirstSampleOfThreeMinuteMidi(benchmark::State& state) {
    FirstSample(state, Files().midi, "3-minute MIDI");
}

double ResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident size in pages: 5120 pages of 4096 bytes make 20
    // MB. A missing field converts to 0.
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double& FourLongFilesMegabytes() {
    static double megabytes = 0;
    return megabytes;
}

// Resident memory while all four channels play three-minute files, above the idle program
// with its mixer open.
void BM_ResidentMemoryWhileFourLongFilesPlay(benchmark::State& state) {
    // The WAV file is used twice, so three files fill the four channels.
    const QString files[] = {Files().wave, Files().mp3, Files().midi, Files().wave};
    const QString channels[] = {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
                                QStringLiteral("S4")};
    double above = 0;
    for (auto _ : state) {
        sound::CloseAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // The baseline is taken anew in each iteration, after the channels are closed and half a
        // second has passed, so that only what the four plays add is counted.
        const double idle = ResidentMegabytes();
        for (int channel = 0; channel < 4; ++channel)
            sound::Play(files[channel], channels[channel], false, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        // Keeps the largest growth seen. As it starts from 0, a shrinking process gives 0 and not
        // a negative figure.
        above = std::max(above, ResidentMegabytes() - idle);
        // A channel that has already ended may hold less memory, so the figure only counts if all
        // four are still playing when it is taken.
        for (const QString& channel : channels) {
            if (!sound::ChannelPlaying(channel))
                state.SkipWithError("a channel stopped early");
        }
    }
    sound::CloseAll();
    state.counters["MB_above_idle"] = above;
    FourLongFilesMegabytes() = above;
}

void PrintGoals() {
    const std::map<std::string, double>& means = FirstSampleMs();
    // The other kinds are judged by their distance from the short WAV. If a filter left that
    // benchmark out, there is no reference and this part prints nothing.
    if (means.count("short WAV")) {
        const double reference = means.at("short WAV");
        std::printf("first sample of a short WAV: %.1f ms\n", reference);
        for (const auto& [kind, ms] : means) {
            if (kind != "short WAV")
                std::printf("first sample of a %s: %.1f ms, %+.1f ms (goal: within 50 ms)\n",
                            kind.c_str(), ms, ms - reference);
        }
    }
    // Zero means that the memory benchmark did not run or saw no growth.
    if (FourLongFilesMegabytes() > 0)
        std::printf("four 3-minute files playing: %.1f MB above idle (goal: under 20 MB)\n",
                    FourLongFilesMegabytes());
}

void BM_EngineSpeakUntilFirstSampleReachesTheMixer(benchmark::State& state) {
    // The engine is created before the loop, so its start-up is not part of the delay.
    const auto engine = JapaneseSpeechEngine::Create({});
    if (!engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    // Fifteen characters, kanji among them.
    const QString announcement = QStringLiteral("まもなく市役所前に到着します。");
    for (auto _ : state) {
        // Stops the previous announcement and waits 30 ms, so that its remaining sound is not
        // mistaken for the new one's first sample.
        engine->EngineStop();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        state.SetIterationTime(
            FirstMixedSample::SecondsUntilHeard([&] { engine->EngineSpeak(announcement); }));
    }
    engine->EngineStop();
}

}  // namespace

// The count is fixed because the library would otherwise choose it from the measured time alone.
// With calls that return quickly, that could mean a great many rounds, each with its untimed 1.5 s
// wait.
BENCHMARK(BM_AsyncPlayThreeMinuteMp3)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_AsyncPlayThreeMinuteMidi)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_FirstSampleOfShortWav)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_FirstSampleOfThreeMinuteWav)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_FirstSampleOfThreeMinuteMp3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(BM_FirstSampleOfThreeMinuteMidi)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
// One round is enough: the result is the counter, and the time shown is mostly the two sleeps.
BENCHMARK(BM_ResidentMemoryWhileFourLongFilesPlay)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EngineSpeakUntilFirstSampleReachesTheMixer)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});
    // The process's first play opens the audio device, probing the drivers; that happens once
    // and is not what the benchmarks measure.
    sound::Play(Files().click, QStringLiteral("S4"), true, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Has to follow the runs, since they fill the values it prints.
    PrintGoals();
    return 0;
}
