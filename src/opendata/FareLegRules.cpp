/*
 * Prices a ride by the network of its route and the areas of its two stops. `find` lists the
 * values each of the three columns may match, looks up every combination through `keyOf`, walks
 * the rules listed under each key, then narrows them by timeframe and priority before taking
 * prices. Nothing here changes the tables, and stops and routes are used as indices without a
 * range check.
 */
#include "opendata/FareLegRules.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>

namespace opendata {

std::span<const int> FareLegRules::areasOf(int stop) const {
    if (m_stopAreaStart.empty())
        return {};
    // With starts {0, 2, 2, 3}, stop 0 has two areas, stop 1 none and stop 2 one; the last stop
    // needs an end entry after it.
    const quint32 start = m_stopAreaStart[size_t(stop)];
    return std::span<const int>(m_stopAreas)
        .subspan(start, m_stopAreaStart[size_t(stop) + 1] - start);
}

int FareLegRules::keyOf(int network, int from, int to) const {
    // Adding one turns -1, an empty column, into 0: network -1 with areas 0 and 4 is looked up as
    // {0, 1, 5}.
    const int names[] = {network + 1, from + 1, to + 1};
    return m_keys.find(QByteArrayView(reinterpret_cast<const char*>(names), sizeof names));
}

QByteArray FareLegRules::areaKey(int stop) const {
    // Not a zone_id: a stop's id or zone never starts with a control character.
    QByteArray key = "\x01";
    for (const int area : areasOf(stop)) {
        // The flags may be shorter than the list of areas; a number past their end counts as
        // unnamed.
        const bool fromNamed = size_t(area) < m_fromNamed.size() && m_fromNamed[size_t(area)];
        const bool toNamed = size_t(area) < m_toNamed.size() && m_toNamed[size_t(area)];
        if (fromNamed || toNamed)
            key += QByteArray::number(area) + ',';
    }
    return key;
}

LegFare FareLegRules::find(int route, int from, int to) const {
    LegFare fare;
    if (m_rules.empty())
        return fare;
    const int network = m_routeNetwork.empty() ? -1 : m_routeNetwork[size_t(route)];
    const auto isNamed = [](const std::vector<bool>& names, int number) {
        return number >= 0 && size_t(number) < names.size() && names[size_t(number)];
    };
    // The values of each column a rule must give to match, -1 for an empty column.
    QVarLengthArray<int, 2> networks;
    QVarLengthArray<int, 2 * MaxAreasOfStop + 1> froms;
    QVarLengthArray<int, 2 * MaxAreasOfStop + 1> tos;
    const auto values = [&](QVarLengthArray<int, 2 * MaxAreasOfStop + 1>& list,
                            std::span<const int> areas, const std::vector<bool>& names) {
        for (const int area : areas) {
            if (m_priorities || isNamed(names, area))
                list.push_back(area);
        }
        // For areas 2 and 5 where rules name only 5, the list is {5} without priorities and {2, 5,
        // -1} with them.
        if (m_priorities || list.empty())
            list.push_back(-1);
    };
    if (m_priorities || isNamed(m_networkNamed, network)) {
        if (network >= 0)
            networks.push_back(network);
    }
    if (m_priorities || networks.empty())
        networks.push_back(-1);
    values(froms, areasOf(from), m_fromNamed);
    values(tos, areasOf(to), m_toNamed);

    QVarLengthArray<int, 16> matched;
    for (const int n : networks) {
        for (const int f : froms) {
            for (const int t : tos) {
                const int key = keyOf(n, f, t);
                for (int rule = key < 0 ? -1 : m_lastOfKey[size_t(key)]; rule >= 0;
                     rule = m_rules[size_t(rule)].next)
                    matched.push_back(rule);
            }
        }
    }
    if (matched.empty())
        return fare;
    const auto rule = [&](int index) -> const Rule& { return m_rules[size_t(index)]; };
    // Timeframes are settled before priorities: an all-day rule of priority 0 beats a timeframe
    // rule of priority 5.
    const bool allDay = std::any_of(matched.begin(), matched.end(),
                                    [&](int index) { return !rule(index).timeframe; });
    int best = std::numeric_limits<int>::min();
    for (const int index : matched) {
        if (!allDay || !rule(index).timeframe)
            best = std::max(best, rule(index).priority);
    }
    // The lists run from the last rule added and key by key; sorting the indices restores the
    // order of adding, on which the first price depends.
    std::sort(matched.begin(), matched.end());
    for (const int index : matched) {
        if ((allDay && rule(index).timeframe) || rule(index).priority != best)
            continue;
        const Product& product = m_products[size_t(rule(index).product)];
        const auto take = [&](std::optional<qint16>& price, const std::optional<qint16>& given) {
            if (!given)
                return;
            // Each medium keeps its first price, so the two may come from different rules:
            // products of 200 cash, then 210 cash and 190 IC, give 200 and 190 with
            // `SeveralPrices` set.
            if (!price)
                price = given;
            else
                fare.SeveralPrices |= *price != *given;
        };
        take(fare.Cash, product.cash);
        take(fare.Ic, product.ic);
    }
    return fare;
}

}  // namespace opendata
