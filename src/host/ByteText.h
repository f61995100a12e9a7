#pragma once

#include <QByteArray>

// Byte-string helpers of the host library, working on Shift_JIS bytes.
namespace host {

// Byte length; a double-byte character counts 2.
qint32 ByteLength(const QByteArray& ansiText);

// At most `count` bytes from the 1-based byte `position`; empty past the end. A slice may
// split a double-byte character.
QByteArray ByteSlice(const QByteArray& ansiText, qint32 position, qint32 count);

}  // namespace host
