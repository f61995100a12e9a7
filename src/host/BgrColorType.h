#pragma once

#include <QtGlobal>

// Colours are kept as 24-bit RGB in a 32-bit integer laid out 0x00BBGGRR, as the settings
// file stores them. Widget-free code needs only this type.
using BgrColor = qint32;
