#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ProcessorTime.h"
#include "app/LcdDisplayLink.h"
#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "drive/BusDrive.h"
#include "drive/BusModel.h"
#include "fares/FareCsv.h"
#include "host/Executable.h"
#include "host/Wait.h"
#include "lcd/LcdWindow.h"
#include "options/Options.h"

namespace {

// The route set's lamp test is not part of what is measured.
class NoWaits final : public host::WaitService {
  public:
    void sleep(int) override {}
    qint64 now() const override { return 0; }
};

}  // namespace

// One stop shown (DispData) with the LCD display open at 1920 x 1080, to its next frame painted:
// route 5 of three stops with ten-character names and 40 tickets, every fare differing from one
// stop to the next, so the board and the LCD redraw all they show.
static void BM_ShowStopWithLcd(benchmark::State& state) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("5.hy3")));
    file.open(QIODevice::WriteOnly);
    QString csv;
    for (int stop = 1; stop <= 3; ++stop) {
        csv += QStringLiteral("県立中央病院北口前%1,40").arg(stop);
        for (int column = 1; column <= 40; ++column)
            csv += QStringLiteral(",%1").arg(100 + 10 * column + 50 * stop);
        csv += QLatin1Char('\n');
    }
    file.write(fares::ConvertCsvToFareFile(csv.toUtf8()).Bytes);
    file.close();
    NoWaits waits;
    host::setWaitService(&waits);
    host::setExecutableFolder(folder.path());
    FareBoardWindow& board = ProgramWindows::board();
    board.startUp();
    board.show();
    ProgramWindows::options().FareDataFolder = folder.path();
    ControlPanel& panel = ProgramWindows::panel();
    {
        LcdDisplayLink link(board, panel);
        lcd::LcdWindow& lcd = link.Window();
        lcd.Open();
        lcd.resize(1920, 1080);
        panel.drive().setRoute(QStringLiteral("5"), QStringLiteral("1"));
        QCoreApplication::processEvents();
        bench::PaintCounter counter;
        lcd.installEventFilter(&counter);
        // Stop 1 is shown: every step shows what differs from the one before.
        int stop = 2;
        for (auto _ : state) {
            const int before = counter.paints;
            panel.drive().showStop(stop);
            while (counter.paints == before)
                QCoreApplication::processEvents();
            stop = stop % 2 + 1;
        }
        state.SetLabel("goal: under 2 ms (median)");
    }
    ProgramWindows::destroyAll();
    host::setExecutableFolder({});
    host::setWaitService(nullptr);
}
BENCHMARK(BM_ShowStopWithLcd)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The LCD display's own part of it: a stop's change of the model to the LCD's next frame, with
// no board, on a model of its own.
static void BM_LcdFrame(benchmark::State& state) {
    QTemporaryDir folder;
    host::setExecutableFolder(folder.path());
    drive::BusModel model;
    const auto showStop = [&](int stop) {
        model.update(drive::BusPart::Cells | drive::BusPart::StopName, [&](drive::BusState& bus) {
            bus.routeSet = true;
            bus.route.RouteText = QStringLiteral("5");
            bus.route.StopCount = 3;
            bus.stopName = QStringLiteral("県立中央病院北口前%1").arg(stop);
            bus.stopsAfter = {QStringLiteral("県立中央病院北口前%1").arg(stop + 1)};
            bus.fares.clear();
            for (int ticket = 1; ticket <= 40; ++ticket)
                bus.fares.push_back(100 + 10 * ticket + 50 * stop);
        });
    };
    showStop(1);
    {
        lcd::LcdWindow lcd(model);
        lcd.Open();
        lcd.resize(1920, 1080);
        QCoreApplication::processEvents();
        bench::PaintCounter counter;
        lcd.installEventFilter(&counter);
        int stop = 2;
        for (auto _ : state) {
            const int before = counter.paints;
            showStop(stop);
            while (counter.paints == before)
                QCoreApplication::processEvents();
            stop = stop % 2 + 1;
        }
    }
    host::setExecutableFolder({});
}
BENCHMARK(BM_LcdFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
