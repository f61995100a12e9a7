/*
 * Reads and keeps the scale the board is drawn at, and turns a scale into rectangles, sizes and
 * fit tests.
 */
#include "board/BoardScale.h"

#include <QSettings>

#include "board/BoardLayout.h"

namespace BoardScale {
namespace {

const QString Key = QStringLiteral("board/scale");

}  // namespace

int DefaultFor(qreal devicePixelRatio) {
    return devicePixelRatio >= 2 ? 2 : 1;
}

int Stored(const QSettings& settings, qreal devicePixelRatio) {
    bool ok = false;
    // Read as text, so "2.5" fails to convert and, like 0 or 5, gives the screen's default.
    const int kept = settings.value(Key).toString().toInt(&ok);
    if (!ok || kept < Smallest || kept > Largest)
        return DefaultFor(devicePixelRatio);
    return kept;
}

void Store(QSettings& settings, int scale) {
    settings.setValue(Key, scale);
    settings.sync();
}

QRect Scaled(const QRect& rect, int scale) {
    return {rect.topLeft() * scale, rect.size() * scale};
}

QSize BoardSize(int scale) {
    return QSize(BoardLayout::Width, BoardLayout::Height) * scale;
}

bool Fits(int scale, const QSize& area) {
    const QSize board = BoardSize(scale);
    return board.width() <= area.width() && board.height() <= area.height();
}

int LargestFitting(int wanted, QPoint place, const QRect& area, const QRect& keepClear) {
    // Smallest is returned untested, even if it does not fit. From place (0, 0) in a clear 1920 x
    // 1080 area, 4 is too wide (2384) and 3 fits (1788 x 732).
    for (int scale = qMin(wanted, Largest); scale > Smallest; --scale) {
        const QRect board(place, BoardSize(scale));
        if (area.contains(board) && !board.intersects(keepClear))
            return scale;
    }
    return Smallest;
}

}  // namespace BoardScale
