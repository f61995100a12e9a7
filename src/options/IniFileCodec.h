#pragma once

#include <QByteArray>

#include "options/IniImage.h"

// The bytes of the settings file: eleven sections in a fixed order, little-endian, no header
// or padding; a text is a 16-bit byte count and its Shift_JIS bytes, a colour 4 bytes.
namespace options {

// The size of a file whose texts are all empty.
inline constexpr qsizetype EmptyTextsFileSize = 430;
// No file of this format is longer: every text at its longest.
inline constexpr qsizetype LongestFileSize = EmptyTextsFileSize + 17 * 0xFFFF;

// Fails with code 6 (overflow) when a text's Shift_JIS form is longer than a 16-bit count
// can say, rather than write a file that reads back wrong.
QByteArray EncodeIniImage(const IniImage& image);

// The image that `bytes` hold, read over `base`. Never fails: a field that the bytes do not
// wholly hold, at the end of a short file, keeps its value in `base`; bytes past the sequence
// are ignored. Values are taken as stored; range checks belong to applying them.
IniImage DecodeIniImage(const QByteArray& bytes, IniImage base = {});

}  // namespace options
