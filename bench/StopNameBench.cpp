#include <benchmark/benchmark.h>

#include <QApplication>

#include "host/Fonts.h"
#include "stopname/StopNameDisplay.h"

// One 16 x 16 cell: rasterised afresh in its face, sampled and written as dots.
static void BM_DrawDot16(benchmark::State& state) {
    StopNameDisplay ctl;
    const QString name = QStringLiteral("県立中央病院北口前（仮）");
    qsizetype next = 0;
    for (auto _ : state) {
        ctl.DrawDot16(2, 0, QString(name.at(next)));
        next = (next + 1) % name.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawDot16)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A ten-character stop name, laid out, drawn and its scroll started.
static void BM_ShowStopNameTenCharacters(benchmark::State& state) {
    StopNameDisplay ctl;
    ctl.setFontMode(static_cast<qint16>(state.range(0)));
    const QString name = QStringLiteral("県立中央病院北口前駅");
    for (auto _ : state)
        ctl.showStopName(name);
}
BENCHMARK(BM_ShowStopNameTenCharacters)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
