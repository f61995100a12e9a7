/*
 * Draws the stop lamp as a child widget over the board, hidden until lit and letting mouse events
 * through to what lies beneath.
 */
#include "board/StopLamp.h"

#include <QPainter>
#include <QPainterPath>

#include "board/BoardScale.h"
#include "host/Fonts.h"

const QColor StopLamp::LitColor(0xD0, 0x10, 0x30);
const QColor StopLamp::TextColor(0xFF, 0xF4, 0xE0);
const QString StopLamp::Text = QStringLiteral("とまります");

StopLamp::StopLamp(QWidget* board) : QWidget(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(Place);
    hide();
}

// The geometry is worked out from Place, not from the present geometry, so repeated changes of
// scale do not add up.
void StopLamp::setScale(int scale) {
    m_scale = scale;
    setGeometry(BoardScale::Scaled(Place, scale));
    update();
}

void StopLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal k = m_scale;
    QPainterPath lamp;
    // At scale 2 the lamp is inset by 2 pixels with corners of radius 12.
    lamp.addRoundedRect(QRectF(rect()).adjusted(k, k, -k, -k), 6 * k, 6 * k);
    painter.fillPath(lamp, LitColor);
    QFont font = host::MakeFont(QStringLiteral("ＭＳ ゴシック"), 12, true);
    font.setPixelSize(20 * m_scale);
    painter.setFont(host::SingleFaceFont(font, Text));
    painter.setPen(TextColor);
    painter.drawText(rect(), Qt::AlignCenter, Text);
}
