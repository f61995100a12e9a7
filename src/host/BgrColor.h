/*
 * Converts between packed colours and QColor; alpha is not kept, and QColor(255, 128, 0) packs to
 * 0x000080FF.
 */
#pragma once

#include <QColor>

#include "host/BgrColorType.h"

inline QColor toQColor(BgrColor bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline BgrColor toBgr(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
