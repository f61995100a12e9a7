#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>

#include "tickets/TicketPluginCalls.h"
#include "tickets/TicketPluginReader.h"

namespace {

// The rural sample: texts, a QR code and a Code 128 barcode.
const QString Rural = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/rural.4SP");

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
static void BM_DrawTicket(benchmark::State& state) {
    QImage image(232, 112, QImage::Format_RGB32);
    qint16 ticket = 1;
    for (auto _ : state) {
        image.fill(Qt::white);
        tickets::DrawTicket(Rural, image, QStringLiteral("県立中央病院北口前"),
                            QStringLiteral("12-20-2026"), QStringLiteral("07:45:00"), 12, ticket,
                            ticket, 1);
        ticket = static_cast<qint16>(ticket % 99 + 1);
    }
}
BENCHMARK(BM_DrawTicket)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
