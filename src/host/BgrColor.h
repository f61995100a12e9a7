#pragma once

#include <QColor>

// Colours are kept as 24-bit RGB in a 32-bit integer laid out 0x00BBGGRR, as the settings
// file stores them.
using BgrColor = qint32;

inline QColor toQColor(BgrColor bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline BgrColor toBgr(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
