/*
 * Fills four 32-bit words from the system generator; their 16 bytes at two digits each give the 32
 * digits.
 */
#include "passenger/ServeChoice.h"

#include <QRandomGenerator>
#include <array>

namespace passenger {

QByteArray NewToken() {
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex();
}

}  // namespace passenger
