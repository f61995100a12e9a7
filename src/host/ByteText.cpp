/*
 * Measures and cuts text by bytes rather than characters, turning 1-based positions into the
 * 0-based index that mid takes.
 */
#include "host/ByteText.h"

namespace host {

qint32 ByteLength(const QByteArray& ansiText) {
    return static_cast<qint32>(ansiText.size());
}

QByteArray ByteSlice(const QByteArray& ansiText, qint32 position, qint32 count) {
    if (position < 1 || count <= 0 || position > ansiText.size())
        return {};
    return ansiText.mid(position - 1, count);
}

}  // namespace host
