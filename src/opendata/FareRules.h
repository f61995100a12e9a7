#pragma once

#include <QByteArray>
#include <QHash>
#include <optional>
#include <vector>

#include "fares/FareRecord.h"
#include "opendata/FeedIds.h"
#include "options/Options.h"

namespace opendata {

// The zones a ride passes through, its origin and destination included: sorted, each once.
using RideZones = std::vector<QByteArray>;

// The most zones a ride of one fare table passes through (one for each ticket number a wide
// import issues, one for each data column).
inline constexpr int MaxRideZones = FareRecord::ColumnCount;

// Adds `zone` to `zones` unless it is there already.
void AddRideZone(RideZones& zones, const QByteArray& zone);

// Which of the rides a run makes between the same two zones a ride is, where the run visits a
// zone more than once: the `Index`-th (from 0) of `Count`, in the order of the run (by boarding
// stop, then by stop alighted at).
struct RideVisit {
    int Index = 0;
    int Count = 1;
};

// What the rules of a feed give for one ride.
struct FareMatch {
    std::optional<qint16> Price;
    // More than one price matched the ride: `Price` is the chosen one. The rules of the other
    // rides between the same zones, where each ride took its own, are no choice.
    bool SeveralPrices = false;
};

// The fares of a feed, as its fare rules give them. A rule may name a route, an origin zone and
// a destination zone; a part it leaves empty matches any. Of the rules matching a ride, the one
// naming more of the three wins; among equals, the first one added, except where the equals
// are as many as the rides the run makes between the two zones: feeds that write a rule for
// each such ride of a loop write them in the order of the run, and each ride takes its own. A fare
// with rules naming zones it contains (`contains_id`) on a route applies there only to a ride
// through exactly those zones; a fare naming more than `MaxRideZones` zones so applies to no ride.
class FareRules {
  public:
    // A rule of the fare `fare` costing `price` yen. `contains` is empty or a zone of the
    // fare's zone set on `route`.
    void add(const QByteArray& fare, const QByteArray& route, const QByteArray& origin,
             const QByteArray& destination, const QByteArray& contains, qint16 price);

    // The fare of a ride from `origin` to `destination` on `route`, which is `visit` of the
    // rides between them. `zones` matter only where `hasZoneSets()`.
    FareMatch find(const QByteArray& route, const QByteArray& origin, const QByteArray& destination,
                   const RideZones& zones = {}, RideVisit visit = {}) const;

    bool empty() const { return m_rules.empty(); }
    // Some fare applies only to rides through a set of zones.
    bool hasZoneSets() const { return !m_zoneSets.isEmpty(); }

  private:
    // A fare's zones on one route.
    struct ZoneSetKey {
        int fare;
        QByteArray route;
        bool operator==(const ZoneSetKey&) const = default;
    };
    friend size_t qHash(const ZoneSetKey& key, size_t salt) {
        return qHashMulti(salt, key.fare, key.route);
    }
    // One rule: of a fare, in a list of the rules naming the same route, origin and
    // destination. Its place in `m_rules` is its order among all rules.
    struct Rule {
        int fare;
        int next;
        qint16 price;
    };

    // The number of the route, origin and destination named `route`, `origin` and
    // `destination` (numbers of `m_names`), or -1 where no rule names them.
    int keyOf(int route, int origin, int destination) const;
    bool applies(const Rule& rule, const QByteArray& ruleRoute, const RideZones& zones) const;

    QHash<QByteArray, int> m_fares;
    // A feed may hold a million rules: each route and zone a rule names is kept once, as is each
    // route, origin and destination that rules name together (three numbers of names), so a
    // rule costs a few numbers, not a hash node of three texts and a list of its own.
    FeedIds m_names;
    FeedIds m_keys;
    // The last rule added for each key, -1 for none; the rules of a key are listed through
    // `Rule::next`, the last added first.
    std::vector<int> m_lastOfKey;
    std::vector<Rule> m_rules;
    // The zones of a fare on a route, up to the most a ride passes through: a set of more
    // matches no ride, and is not kept whole.
    struct ZoneSet {
        RideZones zones;
        bool tooMany = false;
    };
    QHash<ZoneSetKey, ZoneSet> m_zoneSets;
};

}  // namespace opendata
