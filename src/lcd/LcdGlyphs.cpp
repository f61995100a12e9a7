/*
 * Sets texts into measured runs of glyphs and draws them by copying glyph images, rendered when
 * first needed. SetText comes first: it looks up the glyphs, measures the run and settles whether
 * the face can draw all of it. DrawRun follows that decision and either copies images or leaves
 * the text to the painter. Faces and images stay in a store that both functions share across runs.
 */
#include "lcd/LcdGlyphs.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lcd {
namespace {

// The glyph images kept, at most this many bytes; all are dropped when they pass it.
constexpr qsizetype KeptBytes = 48 * 1024 * 1024;
constexpr int BandRows = 64;

// The colour is part of the key because it is painted into the image, so a glyph shown in two
// colours is kept twice. The font family is not, so runs of one pixel size must share one family.
struct GlyphKey {
    int pixels;
    quint32 glyph;
    QRgb color;
    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& key, size_t salt = 0) {
    return qHashMulti(salt, key.pixels, key.glyph, key.color);
}

struct GlyphImage {
    QImage image;
    // From the pen's place on the baseline to the image's top left.
    QPoint offset;
};

struct Kept {
    QHash<int, QRawFont> faces;
    QHash<GlyphKey, GlyphImage> glyphs;
    qsizetype bytes = 0;
};

// One store per thread: no locks are needed, and a QRawFont may only be used on the thread that
// made it.
Kept& kept() {
    thread_local Kept instance;
    return instance;
}

QRawFont rawFace(const QFont& font) {
    const int key = font.pixelSize();
    Kept& store = kept();
    auto found = store.faces.constFind(key);
    if (found != store.faces.constEnd())
        return *found;
    return *store.faces.insert(key, QRawFont::fromFont(font));
}

// The glyph's coverage in `color`, premultiplied, as the raster engine blends it.
GlyphImage rendered(const QRawFont& face, quint32 glyph, const QColor& color) {
    const QImage coverage = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    const QRectF bounds = face.boundingRect(glyph);
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = color.rgb();
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* alpha = coverage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            const int a = coverage.format() == QImage::Format_Alpha8 ||
                                  coverage.format() == QImage::Format_Indexed8
                              ? alpha[x]
                              : qAlpha(coverage.pixel(x, y));
            // Premultiplied: a channel of 200 at coverage 128 is stored as 200 * 128 / 255 = 100.
            out[x] = qRgba(qRed(rgb) * a / 255, qGreen(rgb) * a / 255, qBlue(rgb) * a / 255, a);
        }
    }
    // Floor, not a plain cast: a top above the baseline is negative, and -7.3 has to become -8.
    return {image, QPoint(static_cast<int>(std::floor(bounds.x())),
                          static_cast<int>(std::floor(bounds.y())))};
}

// Characters that leave no mark: a missing glyph for one of them is no reason to give up the face.
bool drawnWithoutGlyph(QChar character) {
    return character.isSpace() || character.category() == QChar::Other_Control ||
           character.category() == QChar::Other_Format;
}

}  // namespace

GlyphRun SetText(const QString& text, QFont font, int pixels) {
    font.setPixelSize(pixels);
    GlyphRun run;
    run.text = text;
    run.font = font;
    run.raw = rawFace(font);
    run.glyphs = run.raw.glyphIndexesForString(text);
    // A surrogate pair yields one glyph for two QChars, so the counts differ and the loop below
    // could not match glyphs to characters by index.
    run.ownFace = run.raw.isValid() && run.glyphs.size() == text.size();
    for (qsizetype index = 0; run.ownFace && index < run.glyphs.size(); ++index) {
        if (run.glyphs[index] == 0 && !drawnWithoutGlyph(text[index]))
            run.ownFace = false;
    }
    if (!run.ownFace) {
        const QFontMetricsF metrics(font);
        run.width = metrics.horizontalAdvance(text);
        run.ascent = metrics.ascent();
        run.descent = metrics.descent();
        return run;
    }
    run.advances = run.raw.advancesForGlyphIndexes(run.glyphs);
    for (const QPointF& advance : run.advances)
        run.width += advance.x();
    run.ascent = run.raw.ascent();
    run.descent = run.raw.descent();
    return run;
}

void DrawRun(QPainter& painter, const GlyphRun& run, const QPointF& origin, const QColor& color) {
    // A scaled painter (a screen of more device pixels than logical ones) would scale the images.
    if (!run.ownFace || painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.setFont(run.font);
        painter.setPen(color);
        painter.drawText(origin, run.text);
        return;
    }
    Kept& store = kept();
    QPointF pen = origin;
    for (qsizetype index = 0; index < run.glyphs.size(); ++index) {
        const GlyphKey key{run.font.pixelSize(), run.glyphs[index], color.rgba()};
        auto found = store.glyphs.constFind(key);
        if (found == store.glyphs.constEnd()) {
            GlyphImage image = rendered(run.raw, run.glyphs[index], color);
            // Checked before the insert, so the new image survives the clearing and is counted in
            // the fresh total, even if it is larger than the limit by itself.
            if (store.bytes + image.image.sizeInBytes() > KeptBytes) {
                store.glyphs.clear();
                store.bytes = 0;
            }
            store.bytes += image.image.sizeInBytes();
            found = store.glyphs.insert(key, std::move(image));
        }
        // Only the drawing place is rounded; `pen` keeps its fractions, so advances of 10.4 land
        // at 0, 10, 20 and 31 and the error does not add up.
        const QPoint place(static_cast<int>(std::floor(pen.x())) + found->offset.x(),
                           static_cast<int>(std::floor(pen.y())) + found->offset.y());
        // In bands of rows few enough that the raster engine blends each at once: a taller
        // image it hands to worker threads, whose start costs more than the blend of a glyph.
        for (int top = 0; top < found->image.height(); top += BandRows) {
            // An image of 150 rows goes out in bands of 64, 64 and 22.
            const int rows = std::min(BandRows, found->image.height() - top);
            painter.drawImage(place + QPoint(0, top), found->image,
                              QRect(0, top, found->image.width(), rows));
        }
        pen += run.advances[index];
    }
}

}  // namespace lcd
