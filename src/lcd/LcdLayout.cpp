#include "lcd/LcdLayout.h"

#include <algorithm>
#include <cmath>

namespace lcd {
namespace {

// The smallest fare cell, as a part of the picture's shorter side: its ticket number and fare
// stay readable from a passenger's seat.
constexpr qreal CellSide = 0.16;
// The height a row of other fares adds to a cell, in the same measure: a line smaller than
// the cash fare that still reads from a seat.
constexpr qreal OtherRowHeight = 0.055;

int fitting(qreal length, qreal cell) {
    return std::max(1, static_cast<int>(std::floor(length / cell)));
}

}  // namespace

QRectF LcdLayout::cell(int index) const {
    const qreal width = grid.width() / columns;
    const qreal height = grid.height() / rows;
    return {grid.left() + (index % columns) * width, grid.top() + (index / columns) * height, width,
            height};
}

qreal LcdLayout::cashShare() const {
    return CellSide / (CellSide + otherRows * OtherRowHeight);
}

LcdLayout LayOut(const QSizeF& size, int otherRows) {
    LcdLayout layout;
    layout.otherRows = std::max(otherRows, 0);
    const qreal width = size.width();
    const qreal height = size.height();
    layout.portrait = height > width;
    const qreal shorter = std::min(width, height);
    if (layout.portrait) {
        layout.header = {0, 0, width, height * 0.08};
        layout.stopPane = {0, layout.header.bottom(), width, height * 0.47};
        layout.farePane = {0, layout.stopPane.bottom(), width, height - layout.stopPane.bottom()};
    } else {
        layout.header = {0, 0, width, height * 0.12};
        const qreal body = height - layout.header.bottom();
        layout.stopPane = {0, layout.header.bottom(), width * 0.58, body};
        layout.farePane = {layout.stopPane.right(), layout.header.bottom(),
                           width - layout.stopPane.right(), body};
    }
    const QRectF& pane = layout.farePane;
    const qreal margin = shorter * 0.015;
    layout.fareTitle = {pane.left() + margin, pane.top() + margin, pane.width() - 2 * margin,
                        shorter * 0.08};
    layout.grid = QRectF(QPointF(pane.left() + margin, layout.fareTitle.bottom() + margin),
                         QPointF(pane.right() - margin, pane.bottom() - margin));
    layout.columns = fitting(layout.grid.width(), shorter * CellSide);
    layout.rows =
        fitting(layout.grid.height(), shorter * (CellSide + layout.otherRows * OtherRowHeight));
    return layout;
}

}  // namespace lcd
