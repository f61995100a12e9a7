#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "drive/BusDrive.h"
#include "fares/FareCsv.h"
#include "host/Wait.h"
#include "options/Options.h"
#include "tickets/TicketPreview.h"

namespace {

// The route set's lamp test is not part of what is measured.
class NoWaits final : public host::WaitService {
  public:
    void sleep(int) override {}
    qint64 now() const override { return 0; }
};

// The started program with route 5 of three stops, ten-character names and 32 fares, in a
// folder of its own. Every fare differs from one stop to the next, as on a real route, so a
// step redraws every cell.
class StartedWithRoute {
  public:
    StartedWithRoute() {
        QFile file(m_folder.filePath(QStringLiteral("5.hy3")));
        file.open(QIODevice::WriteOnly);
        QString csv;
        for (int stop = 1; stop <= 3; ++stop) {
            csv += QStringLiteral("県立中央病院北口前%1,%1").arg(stop);
            for (int column = 1; column <= 32; ++column)
                csv += QStringLiteral(",%1").arg(100 + 10 * column + 50 * stop);
            csv += QLatin1Char('\n');
        }
        file.write(fares::ConvertCsvToFareFile(csv.toUtf8()).Bytes);
        file.close();
        host::setWaitService(&m_waits);
        FareBoardWindow& board = ProgramWindows::board();
        board.startUp();
        board.show();
        ProgramWindows::options().FareDataFolder = m_folder.path();
    }
    ~StartedWithRoute() {
        host::setWaitService(nullptr);
        ProgramWindows::destroyAll();
    }

    // Sets the route and shows stops 1 and 2 in turn while the state runs.
    void stepThrough(benchmark::State& state) {
        ControlPanel& panel = ProgramWindows::panel();
        panel.drive().setRoute(QStringLiteral("5"), QStringLiteral("1"));
        QCoreApplication::processEvents();
        int stop = 1;
        for (auto _ : state) {
            panel.drive().showStop(stop);
            stop = stop % 2 + 1;
        }
    }

  private:
    QTemporaryDir m_folder;
    NoWaits m_waits;
};

}  // namespace

// One stop on the board: 32 fares, the information digits and a ten-character stop name.
static void BM_ShowStop(benchmark::State& state) {
    StartedWithRoute program;
    program.stepThrough(state);
}
BENCHMARK(BM_ShowStop)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with the ticket preview on (the rural sample: texts, a QR code and a Code 128
// barcode); argument 1: the panel is shown and widened so that the preview also repaints.
static void BM_ShowStopWithPreview(benchmark::State& state) {
    StartedWithRoute program;
    Options& options = ProgramWindows::options();
    options.UseTicketPreview = 1;
    options.TicketPluginFile = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/rural.4SP");
    ControlPanel& panel = ProgramWindows::panel();
    panel.ticketPreview().resize(232, 112);
    if (state.range(0) == 1) {
        panel.previewToggle().setChecked(true);
        panel.show();
    }
    program.stepThrough(state);
    state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_ShowStopWithPreview)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
