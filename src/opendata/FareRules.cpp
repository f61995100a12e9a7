#include "opendata/FareRules.h"

namespace OpenData {

void FareRules::add(const QByteArray& route, const QByteArray& origin,
                    const QByteArray& destination, qint16 price) {
    const Key key{route, origin, destination};
    if (!m_prices.contains(key))
        m_prices.insert(key, price);
}

std::optional<qint16> FareRules::find(const QByteArray& route, const QByteArray& origin,
                                      const QByteArray& destination) const {
    if (m_prices.isEmpty())
        return std::nullopt;
    const QByteArray any;
    // From the most specific rule to the least.
    const Key keys[] = {
        {route, origin, destination}, {route, origin, any},
        {route, any, destination},    {route, any, any},
        {any, origin, destination},   {any, origin, any},
        {any, any, destination},      {any, any, any},
    };
    for (const Key& key : keys) {
        const auto found = m_prices.constFind(key);
        if (found != m_prices.constEnd())
            return *found;
    }
    return std::nullopt;
}

}  // namespace OpenData
