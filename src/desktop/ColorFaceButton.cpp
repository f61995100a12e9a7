#include "desktop/ColorFaceButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void ColorFaceButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
    // Inside the bevel, which the style draws a few pixels wide.
    painter.fillRect(rect().adjusted(3, 3, -3, -3), palette().color(QPalette::Button));
}
