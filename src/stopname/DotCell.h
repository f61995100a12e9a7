#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

// One 16 x 16 dot-matrix cell: a character rasterised on a scratch bitmap, then every pure
// black scratch pixel copied as a single dot, two surface pixels apart.
namespace stopname {

inline constexpr int ScratchSize = 16;
inline constexpr int DotPitch = 2;

struct CellStyle {
    qint16 fontMode = 0;
    bool bold = false;
    QRgb dot = 0;
};

// A white 16 x 16 scratch bitmap.
QImage makeScratch();

// The scratch font: a 16-pixel em drawn without smoothing, so a glyph is pure black on white.
QFont scratchFont(const QString& face, bool bold);

// Prints `text` in black with its glyph cell's top-left at `at`; ink outside is lost.
void printOnScratch(QImage& scratch, const QString& text, QPoint at, const QFont& font);

// Sets one `dot` pixel of `surface` for every pure black scratch pixel (X, Y): at
// cell + 2 (X, Y), or cell + 2 (Y, X) when transposed. Other pixels are left as they are.
void sampleDots(const QImage& scratch, QImage& surface, QPoint cell, bool transposed, QRgb dot);

// The whole cell: clear the scratch, adapt the piece to vertical writing, choose the face,
// print and sample. An empty piece only clears the scratch.
void drawDotCell(QImage& scratch, QImage& surface, QPoint cell, const QString& piece,
                 const CellStyle& style);

}  // namespace stopname
