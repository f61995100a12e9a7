#include "stopname/StopNameSurfaceView.h"

#include <QPaintEvent>
#include <QPainter>

StopNameSurfaceView::StopNameSurfaceView(const QImage& surface,
                                         const stopname::StopNameScroll& scroll,
                                         const BgrColor& fill, QWidget* parent)
    : QWidget(parent), m_surface(surface), m_scroll(scroll), m_fill(fill) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The display takes the mouse as a whole.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StopNameSurfaceView::followScroll() {
    const int moved = (m_scroll.top() - m_shownTop) * m_scale;
    m_shownTop = m_scroll.top();
    if (moved == 0)
        return;
    // Painted at once, in the timer's own pass of the event loop rather than a later one.
    if (qAbs(moved) >= height()) {
        repaint();
        return;
    }
    scroll(0, moved);
    repaint(QRegion(rect()).subtracted(rect().translated(0, moved)));
}

void StopNameSurfaceView::paintEvent(QPaintEvent* event) {
    m_shownTop = m_scroll.top();
    QPainter painter(this);
    // Each dot is one pixel of the surface: scaled for a dense screen it must stay a crisp
    // block, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(m_scale, m_scale);
    const QRect shown =
        QRectF(QRectF(event->rect()).topLeft() / m_scale, QRectF(event->rect()).size() / m_scale)
            .toAlignedRect();
    const QRect surface(QPoint(0, m_scroll.top()), m_surface.size());
    const QRect drawn = surface & shown;
    if (!drawn.isEmpty())
        painter.drawImage(drawn.topLeft(), m_surface, drawn.translated(0, -m_scroll.top()));
    const QSize size = this->size() / m_scale;
    const QRect below = QRect(0, surface.bottom() + 1, size.width(), size.height()) & shown;
    if (!below.isEmpty())
        painter.fillRect(below, toQColor(m_fill));
    // The surface is narrower than a wide frame: the fill shows beside it.
    const QRect beside = QRect(surface.right() + 1, 0, size.width(), size.height()) & shown;
    if (!beside.isEmpty())
        painter.fillRect(beside, toQColor(m_fill));
}
