#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Places on the board, in pixels (the window's layout is given in twips, 15 per pixel).
namespace BoardLayout {

constexpr int TwipsPerPixel = 15;
constexpr int Pixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr int Width = 596;         // 8940 twips
constexpr int Height = 244;        // 3660 twips
constexpr QSize CellSize{52, 20};  // 780 x 300 twips
constexpr int CornerEllipse = 12;

// Fare cell i (1 .. 32): row (i - 1) / 8, column (i - 1) % 8.
QPoint CellPlace(int cell);
QRect CellRect(int cell);
// The ticket-number label above fare cell i.
QRect LabelRect(int label);

inline constexpr QRect StopNameRect{Pixels(480), Pixels(375), 37, 196};

}  // namespace BoardLayout
