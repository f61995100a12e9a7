#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QSettings;

// How many times its own size the board is drawn: 1 to 4. Every place and size of the board
// is k times its place at 1, and everything on it is drawn at that size.
namespace BoardScale {

constexpr int Smallest = 1;
constexpr int Largest = 4;

// 2 on a screen of two device pixels per pixel or more, else 1.
int DefaultFor(qreal devicePixelRatio);
// The scale kept in the program's own settings (group "board", key "scale"); the default
// for the screen when none is kept or the kept one is not a whole number from 1 to 4.
int Stored(const QSettings& settings, qreal devicePixelRatio);
void Store(QSettings& settings, int scale);

// `rect` at `scale` times its place and size.
QRect Scaled(const QRect& rect, int scale);

// The board's size at `scale`.
QSize BoardSize(int scale);
// Whether the board at `scale` fits in `area` (the free area of a screen).
bool Fits(int scale, const QSize& area);
// The largest scale up to `wanted` whose board, standing at `place`, lies within `area` and
// clear of `keepClear`; the smallest when none does.
int LargestFitting(int wanted, QPoint place, const QRect& area, const QRect& keepClear);

}  // namespace BoardScale
