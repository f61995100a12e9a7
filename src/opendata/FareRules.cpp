/*
 * Keeps fare rules in linked lists, one for each combination of route, origin and destination, and
 * picks a ride's price from them. `add` numbers the names, puts the rule at the head of its list
 * and gathers contained zones by fare and route. `find` tries the eight keys a ride can match, the
 * most specific first, and drops the rules that `applies` rejects. A zone set is complete only
 * after its last row, so adding comes before finding.
 */
#include "opendata/FareRules.h"

#include <QVarLengthArray>
#include <algorithm>

namespace opendata {

// The binary search needs `zones` sorted already; adding B to {A, C} gives {A, B, C}, and adding
// it again changes nothing.
void AddRideZone(RideZones& zones, const QByteArray& zone) {
    const auto place = std::lower_bound(zones.begin(), zones.end(), zone);
    if (place == zones.end() || *place != zone)
        zones.insert(place, zone);
}

int FareRules::keyOf(int route, int origin, int destination) const {
    if (route < 0 || origin < 0 || destination < 0)
        return -1;
    const int names[] = {route, origin, destination};
    return m_keys.find(QByteArrayView(reinterpret_cast<const char*>(names), sizeof names));
}

void FareRules::add(const QByteArray& fare, const QByteArray& route, const QByteArray& origin,
                    const QByteArray& destination, const QByteArray& contains, qint16 price) {
    auto known = m_fares.constFind(fare);
    if (known == m_fares.constEnd())
        known = m_fares.insert(fare, int(m_fares.size()));
    const int fareIndex = *known;
    const auto nameOf = [&](const QByteArray& name) {
        const int found = m_names.find(name);
        return found >= 0 ? found : m_names.add(name);
    };
    const int names[] = {nameOf(route), nameOf(origin), nameOf(destination)};
    const QByteArrayView keyBytes(reinterpret_cast<const char*>(names), sizeof names);
    int key = m_keys.find(keyBytes);
    if (key < 0) {
        key = m_keys.add(keyBytes);
        m_lastOfKey.push_back(-1);
    }
    // Taken only after the `push_back` above, which may move the elements and leave an earlier
    // reference dangling.
    int& last = m_lastOfKey[size_t(key)];
    // Rows of one fare that differ only in a contained zone are one rule; rows without one are
    // each a rule, as a feed may give a fare once for each ride of a loop between two zones.
    bool fareListed = false;
    for (int rule = last; rule >= 0 && !fareListed && !contains.isEmpty();
         rule = m_rules[size_t(rule)].next)
        fareListed = m_rules[size_t(rule)].fare == fareIndex;
    if (!fareListed) {
        // The new rule links to the old head before `last` moves on to it.
        m_rules.push_back(Rule{fareIndex, last, price});
        last = int(m_rules.size()) - 1;
    }
    if (!contains.isEmpty()) {
        // The set belongs to the fare and route, not to one rule, so it also limits the fare's
        // rules on that route with other origins or destinations, even those added earlier.
        ZoneSet& set = m_zoneSets[ZoneSetKey{fareIndex, route}];
        if (!set.tooMany)
            AddRideZone(set.zones, contains);
        if (set.zones.size() > size_t(MaxRideZones)) {
            set.tooMany = true;
            // Frees the zones; `tooMany` stays set, so later rows cannot start a smaller set that
            // a ride might match.
            RideZones().swap(set.zones);
        }
    }
}

bool FareRules::applies(const Rule& rule, const QByteArray& ruleRoute,
                        const RideZones& zones) const {
    const auto found = m_zoneSets.constFind(ZoneSetKey{rule.fare, ruleRoute});
    // Vectors are compared element by element, so the ride's zones must be sorted and free of
    // duplicates too. A fare without a set on this route is not limited.
    return found == m_zoneSets.constEnd() || (!found->tooMany && found->zones == zones);
}

FareMatch FareRules::find(const QByteArray& route, const QByteArray& origin,
                          const QByteArray& destination, const RideZones& zones,
                          RideVisit visit) const {
    FareMatch match;
    if (m_rules.empty())
        return match;
    const int r = m_names.find(route);
    const int o = m_names.find(origin);
    const int d = m_names.find(destination);
    // -1 where no rule leaves a part empty; `keyOf` then gives -1 for each key using it.
    const int any = m_names.find(QByteArrayView());
    // Grouped by how many of route, origin and destination they name, the most first.
    const int keys[] = {
        keyOf(r, o, d),                                                //
        keyOf(r, o, any),     keyOf(r, any, d),   keyOf(any, o, d),    //
        keyOf(r, any, any),   keyOf(any, o, any), keyOf(any, any, d),  //
        keyOf(any, any, any),
    };
    const QByteArray none;
    // Runs parallel to `keys`: a rule that names no route has its zone set filed under the empty
    // route, not the ride's.
    const QByteArray* ruleRoutes[] = {&route, &route, &route, &none, &route, &none, &none, &none};
    constexpr size_t groupEnds[] = {1, 4, 7, 8};
    int chosen = -1;
    QVarLengthArray<int, 8> group;
    size_t key = 0;
    for (const size_t groupEnd : groupEnds) {
        group.clear();
        for (; key < groupEnd; ++key) {
            if (keys[key] < 0)
                continue;
            for (int index = m_lastOfKey[size_t(keys[key])]; index >= 0;
                 index = m_rules[size_t(index)].next) {
                if (applies(m_rules[size_t(index)], *ruleRoutes[key], zones))
                    group.push_back(index);
            }
        }
        if (group.empty())
            continue;
        if (chosen < 0) {
            std::sort(group.begin(), group.end());
            // For the second of two rides (`Index` 1, `Count` 2), rules of 200 and 250 give 250;
            // with three rules the counts differ and the first added stands.
            const bool ownRules = visit.Count > 1 && group.size() == visit.Count;
            chosen = group[ownRules ? visit.Index : 0];
            if (ownRules)
                continue;
        }
        // Groups after the chosen one are compared as well: a less specific rule of another price
        // sets `SeveralPrices` but never replaces the choice.
        for (const int index : group)
            match.SeveralPrices |= m_rules[size_t(index)].price != m_rules[size_t(chosen)].price;
    }
    if (chosen >= 0)
        match.Price = m_rules[size_t(chosen)].price;
    return match;
}

}  // namespace opendata
