#pragma once

#include <QByteArray>
#include <QHash>
#include <optional>

namespace OpenData {

// The origin-destination fares of a feed. A rule may name a route, an origin zone and a
// destination zone; a part it leaves empty matches any. The rule that names the most wins, the
// route weighing more than both zones; among equal rules the first one added.
class FareRules {
  public:
    void add(const QByteArray& route, const QByteArray& origin, const QByteArray& destination,
             qint16 price);

    // The fare in yen from `origin` to `destination` on `route`, if any rule gives one.
    std::optional<qint16> find(const QByteArray& route, const QByteArray& origin,
                               const QByteArray& destination) const;

    bool empty() const { return m_prices.isEmpty(); }

  private:
    struct Key {
        QByteArray route;
        QByteArray origin;
        QByteArray destination;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t salt) {
        return qHashMulti(salt, key.route, key.origin, key.destination);
    }

    QHash<Key, qint16> m_prices;
};

}  // namespace OpenData
