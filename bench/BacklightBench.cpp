#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>

#include "board/Backlight.h"
#include "board/FareBoardWindow.h"
#include "board/UserPanelPicture.h"
#include "options/Options.h"

namespace {

QImage boardSizedPicture() {
    QImage picture(596, 244, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    return picture;
}

QByteArray encoded(const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    boardSizedPicture().save(&buffer, format);
    return bytes;
}

}  // namespace

// Decoding a board-sized user panel, the bulk of switching to a state that shows one.
static void BM_DecodeUserPanel(benchmark::State& state, const char* format) {
    const QByteArray bytes = encoded(format);
    for (auto _ : state)
        benchmark::DoNotOptimize(UserPanelPicture::Decode(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK_CAPTURE(BM_DecodeUserPanel, Bmp, "BMP")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeUserPanel, Jpeg, "JPEG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeUserPanel, Png, "PNG")->Unit(benchmark::kMillisecond);

// One press of a backlight button that shows a user panel from a file, with the board
// repainted: the operator should see no lag.
static void BM_SwitchToUserPanel(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("panel.jpg"));
    boardSizedPicture().save(path, "JPEG");
    Options options;
    options.PanelMode = {0, -1};
    options.PanelSources[1] = {0, -1};
    options.PanelFiles[1] = path;
    FareBoardWindow board;
    board.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        Backlight::Apply(board, options, 1);
        board.repaint();
    }
}
BENCHMARK(BM_SwitchToUserPanel)->Unit(benchmark::kMillisecond);
