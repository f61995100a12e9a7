// Records the 2x board at 30 frames a second with its sound while stepping sample route 1 with
// the tape once a second, and prints the share of one core the recording takes above the same
// drive without it, and the frames dropped, with their goals (under 30 %, none). Each phase
// runs SECONDS (10 unless given) in real time, on Qt's offscreen platform and SDL's silent audio
// driver, which takes samples at the real rate: build/bench/recording_cpu [SECONDS]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "ProcessorTime.h"
#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "drive/BusDrive.h"
#include "host/Executable.h"
#include "host/Fonts.h"
#include "host/Process.h"
#include "options/Options.h"
#include "recording/Recorder.h"
#include "sound/VoiceModules.h"

namespace {

// One step of the bus with the tape: it speaks each entry up to the next stop.
void stepWithTheTape() {
    ControlPanel& panel = ProgramWindows::panel();
    const qint16 stop = panel.drive().route().CurrentStop;
    for (int press = 0; press < 4 && panel.drive().route().CurrentStop == stop; ++press)
        panel.stepTapeForward();
}

// The share of one core the process takes over `seconds` of the event loop, stepping once a
// second.
double driveFor(int seconds) {
    QTimer stepping;
    QObject::connect(&stepping, &QTimer::timeout, &stepWithTheTape);
    stepping.start(1000);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const bench::ProcessorTime before = bench::ProcessorTimeSoFar();
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    return (bench::ProcessorTimeSoFar() - before).total() / (double(clock.elapsed()) / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    host::InstallFontStandIns();
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});
    const int seconds = argc > 1 ? std::max(2, atoi(argv[1])) : 10;

    const QTemporaryDir folder;
    host::setExecutableFolder(folder.path());
    host::setEndProcessHandler([] {});
    FareBoardWindow& board = ProgramWindows::board();
    board.startUp();
    board.setScale(2);
    board.show();
    ProgramWindows::options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    ProgramWindows::options().AnnounceDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    ProgramWindows::panel().drive().setRoute(QStringLiteral("1"), QStringLiteral("1"));
    // The speech engine and the mixer start at the first steps, before anything is measured.
    stepWithTheTape();
    driveFor(2);

    const double without = driveFor(seconds);
    recording::Recorder recorder(board);
    recording::RecordingSettings settings;
    settings.folder = folder.path();
    recorder.start(settings);
    if (!recorder.isRecording())
        return 1;
    const double with = driveFor(seconds);
    const recording::MovieSummary summary = recorder.stop(false);

    std::printf("board %dx%d at 30 frames a second, %d s each way, stepping once a second\n",
                board.width(), board.height(), seconds);
    std::printf("CPU not recording: %.1f %% of one core\n", without * 100);
    std::printf("CPU recording:     %.1f %% of one core\n", with * 100);
    std::printf("recording above not recording: %.1f %% of one core (goal: under 30 %%) %s\n",
                (with - without) * 100, with - without < 0.30 ? "met" : "NOT MET");
    std::printf("frames %lld, dropped %lld (goal: 0) %s\n", summary.frames, summary.dropped,
                summary.dropped == 0 ? "met" : "NOT MET");
    if (!summary.error.isEmpty())
        std::printf("error: %s\n", qPrintable(summary.error));
    ProgramWindows::destroyAll();
    return 0;
}
