/*
 * Chooses, keeps and applies the board's drawing scale.
 */
#include "board/BoardScale.h"

#include <QSettings>

namespace BoardScale {
namespace {

const QString Key = QStringLiteral("board/scale");

}  // namespace

int DefaultFor(qreal devicePixelRatio) {
    return devicePixelRatio >= 2 ? 2 : 1;
}

int Stored(const QSettings& settings, qreal devicePixelRatio) {
    bool ok = false;
    // Read through text, so a kept "2.5" fails the conversion, while 5 converts but fails the
    // range; both give the screen's default.
    const int kept = settings.value(Key).toString().toInt(&ok);
    if (!ok || kept < Smallest || kept > Largest)
        return DefaultFor(devicePixelRatio);
    return kept;
}

void Store(QSettings& settings, int scale) {
    settings.setValue(Key, scale);
    settings.sync();
}

// At scale 2, a 37 x 196 rectangle at (32, 25) becomes 74 x 392 at (64, 50).
QRect Scaled(const QRect& rect, int scale) {
    return {rect.topLeft() * scale, rect.size() * scale};
}

}  // namespace BoardScale
