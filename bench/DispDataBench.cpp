/*
 * Times DispData on the program's shared board and control panel windows. The set-up writes a
 * three-stop CSV, converted to a fare file, into a temporary folder, points the options at that
 * folder and calls RouteSet with the waits cut out; the timed loop then only switches stops.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "board/Form1.h"
#include "board/Windows.h"
#include "fares/FareCsv.h"
#include "control/frmCtl.h"
#include "host/Fonts.h"
#include "host/Wait.h"
#include "settings/Options.h"

namespace {

// The route set's lamp test is not part of what is measured.
class NoWaits final : public host::WaitService {
  public:
    void sleep(int) override {}
    qint64 now() const override { return 0; }
};

}  // namespace

// One stop on the board: 32 fares, the information digits and a ten-character stop name.
static void BM_DispData(benchmark::State& state) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("5.hy3")));
    file.open(QIODevice::WriteOnly);
    QString csv;
    for (int stop = 1; stop <= 3; ++stop) {
        csv += QStringLiteral("県立中央病院北口前%1,%1").arg(stop);
        for (int column = 1; column <= 32; ++column)
            csv += QStringLiteral(",%1").arg(100 + 10 * column);
        csv += QLatin1Char('\n');
    }
    file.write(DataIo::ConvertCsvToFareFile(csv.toUtf8()).Bytes);
    file.close();

    NoWaits waits;
    host::setWaitService(&waits);
    Form1& board = Windows::board();
    board.Form_Load();
    board.show();
    Windows::options().FareDataFolder = folder.path();
    frmCtl& panel = Windows::panel();
    panel.Fare().RouteSet(QStringLiteral("5"), QStringLiteral("1"));
    QCoreApplication::processEvents();

    int stop = 1;
    for (auto _ : state) {
        panel.Fare().DispData(stop);
        // Runs 1, 2, 1, 2, so each pass asks for another stop than the one before; the two differ
        // in name and number, not in fares.
        stop = stop % 2 + 1;
    }
    // The service is a local object, so it is taken out of the host before this function returns.
    host::setWaitService(nullptr);
    Windows::destroyAll();
}
BENCHMARK(BM_DispData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
