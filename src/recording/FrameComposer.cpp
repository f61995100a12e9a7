/*
 * Lays several widgets out in one picture by having Qt render each into a shared image. Size and
 * drawing both walk the same list of live windows in the order added, so the offsets used in
 * drawing match the total measured. Windows are held through guarded pointers, and one that has
 * been destroyed drops out.
 */
#include "recording/FrameComposer.h"

#include <QPainter>
#include <algorithm>

namespace recording {

void FrameComposer::add(QWidget& window) {
    m_windows.emplace_back(&window);
}

std::vector<QWidget*> FrameComposer::shown() const {
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& window : m_windows) {
        // The first window is the board, recorded whether or not it is on the screen.
        if (window && (windows.empty() || window->isVisible()))
            windows.push_back(window);
    }
    return windows;
}

bool FrameComposer::single() const {
    return shown().size() == 1;
}

QSize FrameComposer::size() const {
    QSize total(0, 0);
    for (QWidget* window : shown()) {
        // A window not shown yet takes its final size when first polished, as drawing does.
        window->ensurePolished();
        // Sides add along the arrangement and the larger counts across it: 400x300 and 200x350
        // make 600x350 beside, 400x650 below.
        if (m_arrangement == Arrangement::Beside)
            total =
                QSize(total.width() + window->width(), std::max(total.height(), window->height()));
        else
            total =
                QSize(std::max(total.width(), window->width()), total.height() + window->height());
    }
    return total;
}

void FrameComposer::draw(QImage& frame) const {
    // Windows of unequal size leave part of the frame uncovered, which stays black.
    frame.fill(Qt::black);
    QPainter painter(&frame);
    const QSize wanted = size();
    if (wanted.width() > frame.width() || wanted.height() > frame.height()) {
        // The smaller ratio keeps the proportions: 800x400 in a 600x400 frame gives 0.75, not 1.
        const qreal factor = std::min(qreal(frame.width()) / wanted.width(),
                                      qreal(frame.height()) / wanted.height());
        painter.scale(factor, factor);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    QPoint place(0, 0);
    for (QWidget* window : shown()) {
        window->render(&painter, place, QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        if (m_arrangement == Arrangement::Beside)
            place.rx() += window->width();
        else
            place.ry() += window->height();
    }
}

}  // namespace recording
