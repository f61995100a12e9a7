#pragma once

#include <QRectF>
#include <QSizeF>

namespace lcd {

// Where the LCD display puts its parts in a picture of a given size: the band of the route and
// the clock on top, then the stop pane beside the fare pane, or above it when the picture is
// taller than wide. The fare grid takes as many columns and rows as cells of a readable size
// fit, so a larger screen shows more tickets at once.
struct LcdLayout {
    bool portrait = false;
    QRectF header;
    QRectF stopPane;
    QRectF farePane;
    // The fare pane's title row, with the page mark at its end, and the grid under it.
    QRectF fareTitle;
    QRectF grid;
    int columns = 1;
    int rows = 1;

    int capacity() const { return columns * rows; }
    // The cell of place `index` (0 .. capacity() - 1) on a page, row by row.
    QRectF cell(int index) const;
};

LcdLayout LayOut(const QSizeF& size);

}  // namespace lcd
