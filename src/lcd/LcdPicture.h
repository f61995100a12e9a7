#pragma once

#include <QColor>
#include <QDateTime>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>
#include <vector>

#include "drive/BusState.h"
#include "lcd/LcdGlyphs.h"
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

// One shape of a picture: a text set in its box, or a rectangle (rounded by `radius`) filled.
struct SceneItem {
    QRectF rect;
    QColor color;
    qreal radius = 0;
    // Empty for a rectangle.
    GlyphRun run;

    // The pixels its drawing may touch.
    QRect bounds() const;
    bool operator==(const SceneItem& other) const;
};

// A picture as the shapes drawn over its background, in order, and what it shows.
struct LcdScene {
    QSize size;
    QColor background;
    std::vector<SceneItem> items;
    PictureReport report;
};

// The number of fare pages the state takes in a picture of `size`.
int PageCount(const drive::BusState& state, const QSize& size);

// The LCD display of `state` in a picture of `size`: the route and the clock (hh:mm of `now`), the
// stop pane and page `page` of the fare pane (taken modulo the page count). A cleared state draws
// the empty screen. Nothing outside the state, the size, the theme, the page and the time plays a
// part, so a recording can draw the same picture.
LcdScene ComposeLcd(const drive::BusState& state, const QSize& size, Theme theme, int page,
                    const QDateTime& now);
// Paints the part `region` of `scene`: its background there and every shape that reaches it.
void PaintScene(QPainter& painter, const LcdScene& scene, const QRegion& region);
// Where two pictures differ: the pixels of every shape that is in one and not the other, so that
// a window repaints only those.
QRegion ChangedRegion(const LcdScene& before, const LcdScene& after);
// Composes and paints the whole picture into `painter`.
PictureReport DrawLcd(QPainter& painter, const drive::BusState& state, const QSize& size,
                      Theme theme, int page, const QDateTime& now);

}  // namespace lcd
