/*
 * Keeps a drawing alive between repaints: callers draw into the image that Image() hands out, and
 * paintEvent copies it to the screen. Both go through fitImage(), so the image has the widget's
 * current size.
 */
#include "tickets/TicketPreview.h"

#include <QMouseEvent>
#include <QPainter>

TicketPreview::TicketPreview(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, which works because the opaque image covers the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& TicketPreview::Image() {
    fitImage();
    return m_image;
}

void TicketPreview::Clear() {
    fitImage();
    m_image.fill(Qt::white);
    update();
}

void TicketPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
}

void TicketPreview::resizeEvent(QResizeEvent*) {
    fitImage();
}

void TicketPreview::fitImage() {
    if (m_image.size() == size())
        return;
    // What was drawn stays where it was; new room is white.
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!m_image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
}

void TicketPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit rightButtonPressed(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}
