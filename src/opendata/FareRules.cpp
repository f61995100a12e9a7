#include "opendata/FareRules.h"

#include <algorithm>

namespace OpenData {

void AddRideZone(RideZones& zones, const QByteArray& zone) {
    const auto place = std::lower_bound(zones.begin(), zones.end(), zone);
    if (place == zones.end() || *place != zone)
        zones.insert(place, zone);
}

void FareRules::add(const QByteArray& fare, const QByteArray& route, const QByteArray& origin,
                    const QByteArray& destination, const QByteArray& contains, qint16 price) {
    auto known = m_fares.constFind(fare);
    if (known == m_fares.constEnd())
        known = m_fares.insert(fare, int(m_fares.size()));
    const int fareIndex = *known;
    std::vector<Rule>& rules = m_rules[Key{route, origin, destination}];
    // Rows of one fare that differ only in a contained zone are one rule.
    if (std::none_of(rules.begin(), rules.end(),
                     [&](const Rule& rule) { return rule.fare == fareIndex; }))
        rules.push_back(Rule{fareIndex, m_count++, price});
    if (!contains.isEmpty())
        AddRideZone(m_zoneSets[ZoneSetKey{fareIndex, route}], contains);
}

bool FareRules::applies(const Rule& rule, const QByteArray& ruleRoute,
                        const RideZones& zones) const {
    const auto found = m_zoneSets.constFind(ZoneSetKey{rule.fare, ruleRoute});
    return found == m_zoneSets.constEnd() || *found == zones;
}

FareMatch FareRules::find(const QByteArray& route, const QByteArray& origin,
                          const QByteArray& destination, const RideZones& zones) const {
    FareMatch match;
    if (m_rules.isEmpty())
        return match;
    const QByteArray any;
    // Grouped by how many of route, origin and destination they name, the most first.
    const Key keys[] = {
        {route, origin, destination},  //
        {route, origin, any},
        {route, any, destination},
        {any, origin, destination},  //
        {route, any, any},
        {any, origin, any},
        {any, any, destination},  //
        {any, any, any},
    };
    constexpr size_t groupEnds[] = {1, 4, 7, 8};
    const Rule* chosen = nullptr;
    size_t key = 0;
    for (const size_t groupEnd : groupEnds) {
        const Rule* best = nullptr;
        for (; key < groupEnd; ++key) {
            const auto found = m_rules.constFind(keys[key]);
            if (found == m_rules.constEnd())
                continue;
            for (const Rule& rule : *found) {
                if (!applies(rule, keys[key].route, zones))
                    continue;
                if (chosen || best)
                    match.SeveralPrices |= rule.price != (chosen ? chosen : best)->price;
                if (!best || rule.order < best->order)
                    best = &rule;
            }
        }
        if (!chosen)
            chosen = best;
    }
    if (chosen)
        match.Price = chosen->price;
    return match;
}

}  // namespace OpenData
