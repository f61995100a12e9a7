#pragma once

#include <QRect>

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

}  // namespace BoardScale
