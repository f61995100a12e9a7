#pragma once

#include <QByteArray>

// Which of the two encodings a text file users edit is in: Shift_JIS, the files' own, or
// UTF-8, which most editors save today.
namespace TextEncoding {

// True when `bytes` start with the UTF-8 byte order mark, or are valid UTF-8 holding at least
// one multi-byte sequence. Japanese text in Shift_JIS is practically never valid UTF-8, and
// text of ASCII alone reads the same either way.
bool IsUtf8(const QByteArray& bytes);

// `bytes` without a leading UTF-8 byte order mark.
QByteArray WithoutByteOrderMark(const QByteArray& bytes);

}  // namespace TextEncoding
