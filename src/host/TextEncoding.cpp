#include "host/TextEncoding.h"

#include <QStringDecoder>
#include <algorithm>

namespace TextEncoding {
namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

bool IsUtf8(const QByteArray& bytes) {
    if (bytes.startsWith(ByteOrderMark))
        return true;
    const bool multiByte =
        std::any_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) != 0; });
    if (!multiByte)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding is what finds an invalid sequence; the text itself is not needed.
    QString(decoder.decode(bytes));
    return !decoder.hasError();
}

QByteArray WithoutByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith(ByteOrderMark) ? bytes.mid(3) : bytes;
}

}  // namespace TextEncoding
