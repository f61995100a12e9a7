#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include "board/Form1.h"
#include "board/Windows.h"
#include "control/frmCtl.h"
#include "fares/FareCsv.h"
#include "host/TicketPluginCalls.h"
#include "host/Wait.h"
#include "settings/Options.h"
#include "tickets/TicketPluginReader.h"
#include "tickets/TicketPreview.h"

namespace {

// The rural sample: texts, a QR code and a Code 128 barcode.
const QString Rural = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/rural.4SP");

class NoWaits final : public host::WaitService {
  public:
    void sleep(int) override {}
    qint64 now() const override { return 0; }
};

}  // namespace

// Reading and checking the plug-in file, which every drawing does.
static void BM_ReadTicketPlugin(benchmark::State& state) {
    QFile file(Rural);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(TicketPluginReader::Parse(bytes));
}
BENCHMARK(BM_ReadTicketPlugin)->Unit(benchmark::kMicrosecond);

// One ticket as the preview step draws it: cleared, then drawn by the plug-in.
static void BM_DrawSeiriken(benchmark::State& state) {
    QImage image(232, 112, QImage::Format_RGB32);
    qint16 ticket = 1;
    for (auto _ : state) {
        image.fill(Qt::white);
        ApiLib::KN4_DrawSeiriken(Rural, image, QStringLiteral("県立中央病院北口前"),
                                 QStringLiteral("12-20-2026"), QStringLiteral("07:45:00"), 12,
                                 ticket, ticket, 1);
        ticket = static_cast<qint16>(ticket % 99 + 1);
    }
}
BENCHMARK(BM_DrawSeiriken)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One stop on the board with the ticket preview on; argument 1: the panel is shown and widened
// so that the preview also repaints on screen.
static void BM_DispDataWithPreview(benchmark::State& state) {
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
    Options& options = Windows::options();
    options.FareDataFolder = folder.path();
    options.UseTicketPreview = 1;
    options.TicketPluginFile = Rural;
    frmCtl& panel = Windows::panel();
    panel.picSeirikenPrev().resize(232, 112);
    if (state.range(0) == 1) {
        panel.Check4().setChecked(true);
        panel.show();
    }
    panel.Fare().RouteSet(QStringLiteral("5"), QStringLiteral("1"));
    QCoreApplication::processEvents();

    int stop = 1;
    for (auto _ : state) {
        panel.Fare().DispData(stop);
        stop = stop % 2 + 1;
    }
    host::setWaitService(nullptr);
    Windows::destroyAll();
}
BENCHMARK(BM_DispDataWithPreview)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
