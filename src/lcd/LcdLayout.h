#pragma once

#include <QRectF>
#include <QSizeF>

namespace lcd {

// Where the LCD display puts its parts in a picture of a given size: the band of the route and
// the clock on top, then the stop pane beside the fare pane, or above it when the picture is
// taller than wide. The fare grid takes as many columns and rows as cells of a readable size
// fit, so a larger screen shows more tickets at once; each row of other fares under the cash
// fare (IC, child) makes the cells taller by a readable line.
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
    // The rows of other fares each cell holds under its cash fare.
    int otherRows = 0;

    int capacity() const { return columns * rows; }
    // The cell of place `index` (0 .. capacity() - 1) on a page, row by row.
    QRectF cell(int index) const;
    // The part of a cell's height its number and cash fare take, from its top; the other rows
    // share the rest.
    qreal cashShare() const;
};

LcdLayout LayOut(const QSizeF& size, int otherRows = 0);

}  // namespace lcd
