#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <QVector>

class QPainter;

namespace lcd {

// A text set in one face at one pixel size: its glyphs and their advances, or the font itself
// where the face lacks a glyph of the text (Qt's fallback faces then draw it).
struct GlyphRun {
    QString text;
    QFont font;
    QRawFont raw;
    QVector<quint32> glyphs;
    QVector<QPointF> advances;
    // Whether the face has every glyph, so that the run is drawn from glyph images.
    bool ownFace = false;
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;

    QSizeF size() const { return {width, ascent + descent}; }
};

// Sets `text` in `font` at `pixels`.
GlyphRun SetText(const QString& text, QFont font, int pixels);

// Draws `run` with its baseline's start at `origin`. The glyphs are drawn from images rendered
// once at their own size and kept for the pictures after (per thread): Qt's raster engine
// fills glyphs larger than 64 pixels as paths, which takes ten times as long as copying them,
// and the LCD display's names and fares are far larger than that.
void DrawRun(QPainter& painter, const GlyphRun& run, const QPointF& origin, const QColor& color);

}  // namespace lcd
