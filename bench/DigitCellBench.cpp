/*
 * Times setValue on 32 DigitCell widgets under one shown parent, with the values shifting from
 * pass to pass.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <vector>

#include "board/DigitCell.h"
#include "host/Fonts.h"

// One stop's fares written into the board's 32 fare cells, each write redrawing its cell.
static void BM_RedrawAllFareCells(benchmark::State& state) {
    QWidget board;
    board.resize(596, 244);
    std::vector<DigitCell*> cells;
    for (int i = 1; i <= 32; ++i) {
        DigitCellLayout layout;
        layout.Shift = qint16(i == 32 ? 1 : 0);
        auto* cell = new DigitCell(layout, &board);
        // Eight cells to a row: cell 9 wraps to (129, 125) and cell 32 lands at (521, 203).
        cell->move(129 + 56 * ((i - 1) % 8), 86 + 39 * ((i - 1) / 8));
        cells.push_back(cell);
    }
    board.show();
    QCoreApplication::processEvents();

    int stop = 0;
    for (auto _ : state) {
        for (int i = 0; i < 32; ++i) {
            // Cells below stop % 32 get 0, the others a value that moves with the stop: cell 5
            // gets 170 at stop 0, 180 at stop 1 and 0 at stop 6.
            const qint16 fare = qint16(i < stop % 32 ? 0 : 120 + 10 * ((i + stop) % 40));
            cells[size_t(i)]->setValue(fare);
        }
        ++stop;
    }
    state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(BM_RedrawAllFareCells)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
