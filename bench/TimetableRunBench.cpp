/*
 * Drives a generated 40-stop trip at sixty times timetable speed on real timers and records how
 * many milliseconds after its due moment each step reaches the bus model. The route's fare and
 * announcement files are written to a temporary folder, BusDrive sets the route from them, and
 * TimetableRun then advances the drive inside a local event loop until it stops. A handler on the
 * model's change signal does the measuring, and its sums become the benchmark's counters.
 */
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "announce/AnnouncementFileWriter.h"
#include "drive/BusDrive.h"
#include "drive/TapePlayer.h"
#include "drive/TimetableRun.h"
#include "fares/FareFileWriter.h"
#include "host/Clock.h"
#include "host/Wait.h"
#include "options/Options.h"

namespace {

constexpr int Stops = 40;
// A stop every 45 s of the timetable: at 60x one every 0.75 s, "まもなく" 0.25 s after each.
constexpr int SecondsBetweenStops = 45;
constexpr int Speed = 60;
constexpr double GoalMilliseconds = 50;

// The lamp test of the route set holds nothing up here.
class NoWaits final : public host::WaitService {
  public:
    void sleep(int) override {}
    qint64 now() const override { return 0; }
};

bool writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A 40-stop trip at 60x, started at once, with the tape speaking each next stop: how late each
// step comes after its moment on the program's clock (real timers, the real clock).
void BM_StepLatenessAt60xOver40Stops(benchmark::State& state) {
    QTemporaryDir folder;
    std::vector<FareRecord> records;
    std::vector<TapeEntry> entries;
    drive::TimetableTrip trip{
        QStringLiteral("B1"), QStringLiteral("車庫"), host::currentDateTime().date(), {}, {}};
    for (int k = 1; k <= Stops; ++k) {
        FareRecord record{QStringLiteral("本町%1丁目").arg(k), 1, {}};
        record.Columns[0] = 200;
        records.push_back(record);
        trip.Stops.push_back(record.StopName);
        // Times are seconds of the day from 8:00:00. Stop 40 falls at 39 * 45 = 1755 s later,
        // 8:29:15, which at 60x is 29.25 s of real time.
        trip.Times.push_back(8 * 3600 + (k - 1) * SecondsBetweenStops);
        // The tape announces the stop ahead, so the first stop has no entry and 40 stops give 39.
        if (k > 1)
            entries.push_back({QStringLiteral("次は、%1です。").arg(record.StopName), 1, 0});
    }
    if (!writeFile(folder, QStringLiteral("40.hy3"), fares::EncodeFareFile(records)) ||
        !writeFile(folder, QStringLiteral("40tp.csv"), announce::EncodeAnnouncementFile(entries))) {
        state.SkipWithError("cannot write the route");
        return;
    }
    Options options = DefaultOptions();
    options.FareDataFolder = folder.path();
    options.AnnounceDataFolder = folder.path();
    options.SoundRouteSet.clear();
    options.StepSound.File.clear();
    drive::TapePlayer tape(options);
    tape.InitSpeech();
    drive::BusDrive drive(options, tape);
    NoWaits noWaits;

    double latest = 0;
    double total = 0;
    int steps = 0;
    for (auto _ : state) {
        host::setWaitService(&noWaits);
        drive.setRoute(QStringLiteral("40"), QStringLiteral("1"));
        // The service without waits, whose clock stays at 0, covers only the route set. The run
        // itself must have the real one back.
        host::setWaitService(nullptr);
        // The engine ready before the run, as after the three seconds of a real route set.
        tape.FinishSpeechStart();
        drive::TimetableRun run(drive);
        QDateTime first;
        int shown = 1;
        // Connected after the route set, so that its changes are not counted as steps. With the
        // run as context, the connection ends together with it.
        QObject::connect(&drive.model(), &drive::BusModel::changed, &run,
                         [&](const drive::BusState& bus, drive::BusParts) {
                             // The model also reports changes that leave the stop as it was. Until
                             // start() has returned and the first moment is known, nothing can be
                             // measured either.
                             if (bus.route.CurrentStop == shown || !first.isValid())
                                 return;
                             shown = bus.route.CurrentStop;
                             // The first moment belongs to stop 2, hence the 2 taken off: stop 5
                             // is due 3 * 45 * 1000 / 60 = 2250 ms after it. Each step is held
                             // against this fixed schedule, so delays that add up remain visible.
                             const QDateTime moment = first.addMSecs(
                                 qint64(shown - 2) * SecondsBetweenStops * 1000 / Speed);
                             const double late = double(moment.msecsTo(host::currentDateTime()));
                             latest = std::max(latest, late);
                             total += late;
                             ++steps;
                         });
        QEventLoop loop;
        QObject::connect(&run, &drive::TimetableRun::changed, &loop, [&] {
            if (run.phase() == drive::TimetableRun::Phase::Stopped)
                loop.quit();
        });
        if (!run.start(trip, Speed, true).isEmpty()) {
            state.SkipWithError("the run was refused");
            return;
        }
        // Read before the loop starts, while the next moment is still that of stop 2.
        first = run.nextMoment();
        loop.exec();
    }
    state.counters["steps"] = steps;
    state.counters["latest_step_ms"] = latest;
    // A run without steps would otherwise divide by zero.
    state.counters["mean_step_ms"] = steps > 0 ? total / steps : 0;
    state.counters["goal_ms"] = GoalMilliseconds;
    state.counters["speaking"] = tape.SpeechAvailable() ? 1 : 0;
    // Missing speech is named first, since the goal is meant for a run with the tape speaking. A
    // latest step of exactly 50 ms counts as past the goal.
    state.SetLabel(!tape.SpeechAvailable()     ? "no speech: its module or dictionary is missing"
                   : latest < GoalMilliseconds ? "latest step within the goal"
                                               : "latest step PAST the goal");
}

}  // namespace

// One iteration is a whole trip of about half a minute and already yields a sample for each step.
BENCHMARK(BM_StepLatenessAt60xOver40Stops)->Iterations(1)->Unit(benchmark::kSecond);
