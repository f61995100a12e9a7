#pragma once

#include <QDateTime>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "drive/BusState.h"
#include "lcd/LcdTheme.h"

class QPainter;

namespace lcd {

// A text as drawn: the box its letters take and the room it was given. A text too long for
// its room is drawn smaller, so its box always lies inside the room.
struct PlacedText {
    QString text;
    QRectF box;
    QRectF room;
};

// What one picture showed.
struct PictureReport {
    std::vector<PlacedText> texts;
    bool portrait = false;
    int page = 0;
    int pageCount = 1;
    // The tickets of the page shown, in order.
    std::vector<int> tickets;
    // The lines under the stop's name that take turns (one per language other than Japanese).
    int lineCount = 0;
};

// The number of fare pages the state takes in a picture of `size`.
int PageCount(const drive::BusState& state, const QSize& size);

// Draws the LCD display of `state` into `painter`, over the whole of `size`: the route and the
// clock (hh:mm of `now`), the stop pane and page `page` of the fare pane (taken modulo the page
// count). A cleared state draws the empty screen. Nothing outside the state, the size, the
// theme, the page and the time plays a part, so a recording can draw the same picture.
PictureReport DrawLcd(QPainter& painter, const drive::BusState& state, const QSize& size,
                      Theme theme, int page, const QDateTime& now);

}  // namespace lcd
