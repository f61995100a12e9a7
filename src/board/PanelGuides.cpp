/*
 * Outlines the board's parts on a converted copy of the panel, with rectangles from BoardLayout.
 */
#include "board/PanelGuides.h"

#include <QPainter>

#include "board/BoardLayout.h"
#include "options/Options.h"

namespace {

// An outline drawn on the rectangle's own edge pixels.
void outline(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen paints one pixel beyond the given width and height, so a 40-wide rectangle
    // is passed as 39.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace

QImage WithPanelGuides(const QImage& panel) {
    QImage guided = panel.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&guided);
    for (int i = 1; i <= Options::CellCount; ++i) {
        outline(painter, BoardLayout::LabelRect(i), Qt::blue);
        outline(painter, BoardLayout::CellRect(i), Qt::red);
    }
    outline(painter, BoardLayout::StopNameRect, Qt::green);
    return guided;
}
