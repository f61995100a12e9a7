/*
 * Appends each text to one shared buffer and returns its offset and length.
 */
#include "opendata/FeedText.h"

#include <limits>

#include "host/Failure.h"

namespace opendata {

TextRef FeedText::add(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return {};
    constexpr qsizetype Most = std::numeric_limits<quint32>::max();
    // Subtracting keeps the sum from overflowing, and both numbers within quint32.
    if (bytes.size() > Most - m_bytes.size())
        throw Failure(Failure::Overflow,
                      QStringLiteral("the feed's texts come to more than %1 bytes").arg(Most));
    const TextRef text{quint32(m_bytes.size()), quint32(bytes.size())};
    m_bytes.append(bytes);
    return text;
}

}  // namespace opendata
