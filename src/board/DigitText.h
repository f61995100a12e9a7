#pragma once

#include <QString>
#include <QVariant>

// The settings of a digit cell that decide what its lit digits spell out. They may hold any
// value: values outside the setters' limits come from stored layouts and the settings dialog.
struct DigitTextSettings {
    qint16 ZeroMode = 0;
    qint16 Shift = 0;
    qint16 FillZero = 0;
    qint16 digitCount = 4;
};

// The text a cell lights for `value` (a number or a text): the zero rule of ZeroMode, zeros
// filled up to FillZero digits, Shift spaces appended, then the rightmost digitCount characters.
// The text stands right-aligned in the cell, one character per digit position, so a cell
// position with no character, or a space, shows only its unlit 8.
QString DigitText(const QVariant& value, const DigitTextSettings& settings);
