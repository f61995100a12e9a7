/*
 * Draws one character as a grid of separate dots. The piece is turned into its vertical form,
 * printed on a small scratch image in the face its code calls for, and the black pixels are copied
 * to the surface with a gap between them. The caller passes in the scratch, which can serve one
 * cell after another.
 */
#include "stopname/DotCell.h"

#include <QPainter>

#include "host/Fonts.h"
#include "stopname/GlyphFace.h"
#include "stopname/VerticalWriting.h"

namespace stopname {
namespace {

constexpr int EmPixels = 16;
// 12 points is the 16-pixel em at 96 dots per inch; the pixel size is set explicitly so the
// em does not depend on the screen.
constexpr qreal EmPoints = 12.0;

bool isPureBlack(QRgb pixel) {
    // The mask drops the alpha byte, which QImage::pixel() reports as 0xFF for an opaque pixel.
    return (pixel & 0x00FFFFFF) == 0;
}

}  // namespace

QImage makeScratch() {
    QImage scratch(ScratchSize, ScratchSize, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    return scratch;
}

QFont scratchFont(const QString& face, bool bold) {
    QFont font = host::MakeFont(host::InstalledFace(face), EmPoints, bold);
    font.setPixelSize(EmPixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void printOnScratch(QImage& scratch, const QString& text, QPoint at, const QFont& font) {
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The glyph cell's top is the baseline less the ascent.
    painter.drawText(QPoint(at.x(), at.y() + painter.fontMetrics().ascent()), text);
}

void sampleDots(const QImage& scratch, QImage& surface, QPoint cell, bool transposed, QRgb dot) {
    const QRect bounds = surface.rect();
    for (int X = 0; X < ScratchSize; ++X) {
        for (int Y = 0; Y < ScratchSize; ++Y) {
            if (!isPureBlack(scratch.pixel(X, Y)))
                continue;
            // With the cell at (2, 32), scratch pixel (3, 5) lands on (8, 42), or on (12, 38) when
            // transposed.
            const QPoint offset = transposed ? QPoint(Y, X) : QPoint(X, Y);
            const QPoint target = cell + offset * DotPitch;
            // Dots beyond the surface are dropped, since setPixel() needs a valid position.
            if (bounds.contains(target))
                surface.setPixel(target, dot);
        }
    }
}

void drawDotCell(QImage& scratch, QImage& surface, QPoint cell, const QString& piece,
                 const CellStyle& style) {
    // Cleared first, or ink of the previous piece would be sampled again.
    scratch.fill(Qt::white);
    if (piece.isEmpty())
        return;
    const VerticalForm form = verticalFormOf(piece, style.fontMode);
    // The code is taken from the text actually printed, which differs from the piece where the
    // vertical form substitutes another character.
    const QString face = faceFor(style.fontMode, shiftJisCodeOf(form.drawn));
    printOnScratch(scratch, form.drawn, form.printAt,
                   host::SingleFaceFont(scratchFont(face, style.bold), form.drawn));
    sampleDots(scratch, surface, cell, form.transposed, style.dot);
}

}  // namespace stopname
