#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "opendata/FeedIds.h"

namespace opendata {

// The most areas stop_areas.txt may put one stop in: a stop lies in a few, and every fare of a
// ride looks at each pair of its stops' areas.
inline constexpr int MaxAreasOfStop = 16;
// The most rules of one network and pair of areas: one for each product (cash, IC, a child
// fare, a day's timeframe) in a real feed, and each is looked at for every ride between them.
inline constexpr int MaxRulesOfKey = 64;

// What the leg rules give one ride, in the two media a fare board shows.
struct LegFare {
    std::optional<qint16> Cash;
    std::optional<qint16> Ic;
    // The rules matching the ride gave more than one price in a medium: the first rule in the
    // feed stands.
    bool SeveralPrices = false;
};

// What the leg rules said that the fare files cannot hold, for the import's summary.
struct LegRuleNotes {
    // Rules that hold only in some timeframes: taken as holding all day, after rules that do.
    int TimeframeRules = 0;
    // Product rows for a rider category other than the default one (a child fare, say), which
    // the board computes itself: their names, each once (the first few), and how many rows.
    QStringList OtherRiderCategories;
    int OtherRiderRows = 0;
    // Rules whose product gives neither a cash nor an IC fare for the default rider category
    // (a paper ticket or an app alone, another currency): the first such product.
    int UnmappedRules = 0;
    QString FirstUnmappedProduct;
};

// The fares of GTFS Fares v2 that a route bus's board shows: fare_leg_rules.txt, by route
// network (routes.txt's network_id or route_networks.txt) and the areas of the stops
// (stop_areas.txt, a station's areas holding its poles too), priced by fare_products.txt for
// the default rider category, in cash (fare_media_type 0, or no medium named) and by IC card
// (types 2 and 3).
//
// Without rule_priority, a value of a column matches the rules naming it, and a value that no
// rule names matches the rules that leave the column empty; with it, an empty column matches
// any value and the matching rules of the highest priority stand. Rules naming a timeframe
// stand only where no rule without one matches.
class FareLegRules {
  public:
    bool empty() const { return m_rules.empty(); }
    // Some rule's product has an IC fare.
    bool hasIc() const { return m_hasIc; }
    const LegRuleNotes& notes() const { return m_notes; }

    // The fares of a ride on route `route` (an index of `Feed::Routes`) from stop `from` to
    // stop `to` (indices of `Feed::Stops`).
    LegFare find(int route, int from, int to) const;

    // The areas of `stop` that some rule names, as one text: stops of the same text pay the
    // same fares, so they may share a ticket number.
    QByteArray areaKey(int stop) const;

  private:
    friend class FareLegReader;

    struct Rule {
        int next;
        int product;
        int priority;
        bool timeframe;
    };
    struct Product {
        std::optional<qint16> cash;
        std::optional<qint16> ic;
    };

    // The areas of `stop`, numbers of `m_areas`.
    std::span<const int> areasOf(int stop) const;
    int keyOf(int network, int from, int to) const;

    FeedIds m_areas;
    FeedIds m_networks;
    // The network of each route, -1 for none; empty where no route names one.
    std::vector<int> m_routeNetwork;
    // The areas of stop s are m_stopAreas[m_stopAreaStart[s] .. m_stopAreaStart[s + 1]); empty
    // where no stop is in an area.
    std::vector<quint32> m_stopAreaStart;
    std::vector<int> m_stopAreas;
    // Which networks and areas some rule names, by their numbers.
    std::vector<bool> m_networkNamed;
    std::vector<bool> m_fromNamed;
    std::vector<bool> m_toNamed;
    bool m_priorities = false;
    bool m_hasIc = false;
    // Rules by network, origin area and destination area (each a number plus one, 0 for an
    // empty column), listed through `Rule::next` from the last added.
    FeedIds m_keys;
    std::vector<int> m_lastOfKey;
    std::vector<Rule> m_rules;
    std::vector<Product> m_products;
    LegRuleNotes m_notes;
};

}  // namespace opendata
