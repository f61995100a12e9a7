/*
 * Reads a feed's leg fares into feed.Legs, where products, networks, areas and rules refer to each
 * other by number instead of by id. ReadFareLegRules numbers the stops, then FareLegReader reads
 * products, networks and stop areas before the rules, since a rule must find its product already
 * known. The files opened as optional draw on one allowance of rows, feed.RowsLeft. Rows the fares
 * leave out are counted in the notes where a summary needs them, while an unknown id or a bad
 * number is reported as a fault of its row.
 */
#include "opendata/FareLegReader.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "host/Failure.h"
#include "opendata/Feed.h"
#include "opendata/FeedTable.h"

namespace opendata {

namespace {

const QByteArray Yen = "JPY";

// The most rider categories the summary names: a feed has a few.
constexpr qsizetype MaxCategoriesNamed = 8;

// How a fare is paid, as far as prices are told apart: a product keeps one price for Cash and one
// for Ic, and rows of Other give none.
enum class Medium { Cash, Ic, Other };

// A feed's own texts, as a message quotes them.
QString quoted(const QByteArray& bytes) {
    return QLatin1Char('"') + QString::fromUtf8(bytes) + QLatin1Char('"');
}

}  // namespace

// Fills a `FareLegRules` from the files, one file at a time.
class FareLegReader {
  public:
    FareLegReader(const FeedSource& files, qsizetype& rowsLeft, const FeedIds& stops, Feed& feed)
        : m_files(files), m_rowsLeft(rowsLeft), m_stops(stops), m_feed(feed), m_legs(feed.Legs) {}

    void read() {
        // Opened first but read last: without this file none of the others is needed, yet its rows
        // name products that must be read before them.
        FeedTable rules(m_files, QStringLiteral("fare_leg_rules.txt"), false, m_rowsLeft);
        if (rules.emptyFile())
            m_feed.EmptyFiles.push_back(QStringLiteral("fare_leg_rules.txt"));
        if (!rules.present())
            return;
        readProducts();
        readNetworks();
        readStopAreas();
        readRules(rules);
    }

  private:
    // Opens a file the feed may do without and notes it if it is empty. The caller still has to
    // ask present() before it looks for columns.
    FeedTable optional(const char* name) {
        FeedTable table(m_files, QString::fromLatin1(name), false, m_rowsLeft);
        if (table.emptyFile())
            m_feed.EmptyFiles.push_back(QString::fromLatin1(name));
        return table;
    }

    // Rider categories by id: whether each is the default one, and its name.
    QHash<QByteArray, std::pair<bool, QString>> readRiderCategories() {
        QHash<QByteArray, std::pair<bool, QString>> categories;
        FeedTable table = optional("rider_categories.txt");
        if (!table.present())
            return categories;
        const int id = table.column("rider_category_id");
        // A column asked for with false may be missing and then has a negative number; the rows
        // below count on such a column reading as empty.
        const int name = table.column("rider_category_name", false);
        const int isDefault = table.column("is_default_fare_category", false);
        table.read([&](const FeedRow& row) {
            // A category without a name is shown by its id, so that the summary has something to
            // call it.
            const QString shown = row.text(name).isEmpty() ? row.text(id) : row.text(name);
            categories.insert(row.bytes(id), {row.transient(isDefault).trimmed() == "1", shown});
        });
        return categories;
    }

    QHash<QByteArray, Medium> readMedia() {
        QHash<QByteArray, Medium> media;
        FeedTable table = optional("fare_media.txt");
        if (!table.present())
            return media;
        const int id = table.column("fare_media_id");
        const int type = table.column("fare_media_type");
        table.read([&](const FeedRow& row) {
            // An unknown or empty type also becomes Other instead of a fault, so its prices are
            // left out and the import goes on.
            const QByteArray kind = row.transient(type).trimmed();
            media.insert(row.bytes(id), kind == "0"                  ? Medium::Cash
                                        : kind == "2" || kind == "3" ? Medium::Ic
                                                                     : Medium::Other);
        });
        return media;
    }

    void readProducts() {
        // Both come before the products, whose rows refer to them by id; without their files the
        // maps are empty, and a product row that names a category or medium is then a fault.
        const QHash<QByteArray, std::pair<bool, QString>> categories = readRiderCategories();
        const QHash<QByteArray, Medium> media = readMedia();
        FeedTable table(m_files, QStringLiteral("fare_products.txt"), true, m_rowsLeft);
        const int id = table.column("fare_product_id");
        const int category = table.column("rider_category_id", false);
        const int medium = table.column("fare_media_id", false);
        const int amount = table.column("amount");
        const int currency = table.column("currency", false);
        LegRuleNotes& notes = m_legs.m_notes;
        table.read([&](const FeedRow& row) {
            const QByteArray productId = row.bytes(id);
            // A product may have several rows, one for each rider and medium, all under the number
            // given at its first row, which is its index in m_legs.m_products. The number is given
            // before any row is passed over: a product whose rows are all left out is still known
            // to readRules, which counts its rules as unmapped instead of refusing them as
            // unknown.
            auto known = m_products.constFind(productId);
            if (known == m_products.constEnd()) {
                known = m_products.insert(productId, int(m_legs.m_products.size()));
                m_legs.m_products.emplace_back();
            }
            bool ok = false;
            const double yen = row.transient(amount).trimmed().toDouble(&ok);
            // 32767 is the most a qint16 holds, the type the price is kept in. "210.00" passes as
            // 210 and "210.5" is refused; a NaN is refused too, as it does not equal its own
            // floor.
            if (!ok || yen < 0 || yen > 32767 || yen != std::floor(yen))
                table.fail(row,
                           QStringLiteral("amount \"%1\" is not a whole number of yen from 0 to "
                                          "32767")
                               .arg(row.text(amount)));
            const QByteArray categoryId = row.transient(category);
            if (!categoryId.isEmpty()) {
                const auto found = categories.constFind(categoryId);
                // The lines after this use what was found without testing again, so they count on
                // fail() not returning.
                if (found == categories.constEnd())
                    table.fail(
                        row,
                        QStringLiteral("unknown rider_category_id %1").arg(quoted(categoryId)));
                // Only the default rider's prices are kept. Rows for others are counted for the
                // summary, with each category named once and no more than MaxCategoriesNamed of
                // them. A row without a category goes on like one for the default rider.
                if (!found->first) {
                    ++notes.OtherRiderRows;
                    if (notes.OtherRiderCategories.size() < MaxCategoriesNamed &&
                        !notes.OtherRiderCategories.contains(found->second))
                        notes.OtherRiderCategories.push_back(found->second);
                    return;
                }
            }
            // A row that names no medium gives the cash price.
            Medium kind = Medium::Cash;
            const QByteArray mediumId = row.transient(medium);
            if (!mediumId.isEmpty()) {
                const auto found = media.constFind(mediumId);
                if (found == media.constEnd())
                    table.fail(row,
                               QStringLiteral("unknown fare_media_id %1").arg(quoted(mediumId)));
                kind = *found;
            }
            const QByteArray money = row.transient(currency).trimmed().toUpper();
            // A row in another currency is passed over without a fault; an empty currency is taken
            // as yen.
            if (kind == Medium::Other || (!money.isEmpty() && money != Yen))
                return;
            FareLegRules::Product& product = m_legs.m_products[size_t(*known)];
            std::optional<qint16>& price = kind == Medium::Cash ? product.cash : product.ic;
            // The first price stands: a later row for the same product and medium does not replace
            // it.
            if (!price)
                price = qint16(yen);
        });
    }

    // The network of each route, from routes.txt or route_networks.txt.
    void readNetworks() {
        // Added in the order of m_feed.Routes, so that a number found here is an index into both
        // Routes and m_routeNetwork.
        FeedIds routeIds;
        for (const FeedRoute& route : m_feed.Routes)
            routeIds.add(m_feed.Text.view(route.Id));
        const auto setNetwork = [&](int route, const QByteArray& network) {
            if (network.isEmpty())
                return;
            // Stays empty while no route has a network; the first one found fills it with -1,
            // meaning none, for each route.
            if (m_legs.m_routeNetwork.empty())
                m_legs.m_routeNetwork.assign(m_feed.Routes.size(), -1);
            m_legs.m_routeNetwork[size_t(route)] = numberOf(m_legs.m_networks, network);
        };
        // Read again for the one column the rest of the import does without; its rows were
        // counted when it was first read.
        FeedTable routes(m_files, QStringLiteral("routes.txt"), true);
        if (const int network = routes.column("network_id", false); network >= 0) {
            const int id = routes.column("route_id");
            routes.read([&](const FeedRow& row) {
                // A route missing from m_feed.Routes is passed over here, whereas an unknown id in
                // route_networks.txt is a fault.
                const int route = routeIds.find(row.transient(id));
                if (route >= 0)
                    setNetwork(route, row.bytes(network));
            });
        }
        // Read after routes.txt, so for a route given a network in both, the one from this file
        // stands.
        FeedTable table = optional("route_networks.txt");
        if (!table.present())
            return;
        const int network = table.column("network_id");
        const int route = table.column("route_id");
        table.read([&](const FeedRow& row) {
            const int found = routeIds.find(row.transient(route));
            if (found < 0)
                table.fail(row,
                           QStringLiteral("unknown route_id %1").arg(quoted(row.bytes(route))));
            setNetwork(found, row.bytes(network));
        });
    }

    void readStopAreas() {
        FeedTable table = optional("stop_areas.txt");
        if (!table.present())
            return;
        const int area = table.column("area_id");
        const int stop = table.column("stop_id");
        std::vector<std::pair<int, int>> pairs;
        // Counts rows, repeated ones included. The limit on a stop's areas also bounds how many a
        // station hands on to each of its poles.
        std::vector<quint8> counts(m_feed.Stops.size(), 0);
        table.read([&](const FeedRow& row) {
            const int found = m_stops.find(row.transient(stop));
            if (found < 0)
                table.fail(row, QStringLiteral("unknown stop_id %1").arg(quoted(row.bytes(stop))));
            if (++counts[size_t(found)] > MaxAreasOfStop)
                table.fail(row, QStringLiteral("stop_id %1 is in more than %2 areas")
                                    .arg(quoted(row.bytes(stop)), QString::number(MaxAreasOfStop)));
            pairs.emplace_back(found, numberOf(m_legs.m_areas, row.bytes(area)));
        });
        // A station's areas hold its poles.
        std::sort(pairs.begin(), pairs.end());
        // Only the pairs read from the file, sorted, are searched. Those added for poles go behind
        // `own`, so the searched part stays in order and an inherited area is not handed on again.
        const size_t own = pairs.size();
        for (size_t s = 0; s < m_feed.Stops.size(); ++s) {
            const FeedStop& pole = m_feed.Stops[s];
            if (pole.ParentStation.empty())
                continue;
            const int station = m_stops.find(m_feed.Text.view(pole.ParentStation));
            if (station < 0 || counts[size_t(station)] == 0)
                continue;
            // -1 is below every area number, so this lands on the station's first pair. The loop
            // goes on by index because emplace_back may move the vector and void its iterators.
            const auto first = std::lower_bound(pairs.begin(), pairs.begin() + qsizetype(own),
                                                std::pair<int, int>{station, -1});
            for (size_t p = size_t(first - pairs.begin()); p < own && pairs[p].first == station;
                 ++p)
                pairs.emplace_back(int(s), pairs[p].second);
        }
        // Sorted again to bring the added pairs in among the rest, then freed of doubles: a pole
        // may be listed in an area itself and also get it from its station.
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        // The areas of stop s lie in m_stopAreas from m_stopAreaStart[s] up to, but not including,
        // m_stopAreaStart[s + 1]. For three stops with 2, 0 and 1 areas the counting leaves 0, 2,
        // 0, 1, and the running sum makes it 0, 2, 2, 3.
        m_legs.m_stopAreaStart.assign(m_feed.Stops.size() + 1, 0);
        for (const auto& [s, a] : pairs) {
            ++m_legs.m_stopAreaStart[size_t(s) + 1];
            m_legs.m_stopAreas.push_back(a);
        }
        for (size_t s = 1; s < m_legs.m_stopAreaStart.size(); ++s)
            m_legs.m_stopAreaStart[s] += m_legs.m_stopAreaStart[s - 1];
    }

    void readRules(FeedTable& table) {
        const int product = table.column("fare_product_id");
        const int network = table.column("network_id", false);
        const int from = table.column("from_area_id", false);
        const int to = table.column("to_area_id", false);
        const int fromTime = table.column("from_timeframe_group_id", false);
        const int toTime = table.column("to_timeframe_group_id", false);
        const int priority = table.column("rule_priority", false);
        // Tells that the column is there, even if its cells are all empty.
        m_legs.m_priorities = priority >= 0;
        LegRuleNotes& notes = m_legs.m_notes;
        std::vector<int> ruleCounts;
        table.read([&](const FeedRow& row) {
            const QByteArray productId = row.transient(product);
            const auto found = m_products.constFind(productId);
            if (found == m_products.constEnd())
                table.fail(row,
                           QStringLiteral("unknown fare_product_id %1").arg(quoted(productId)));
            // A missing or empty priority ranks as 0.
            int rank = 0;
            if (priority >= 0 && !row.transient(priority).trimmed().isEmpty()) {
                bool ok = false;
                rank = row.transient(priority).trimmed().toInt(&ok);
                if (!ok)
                    table.fail(row, QStringLiteral("rule_priority \"%1\" is not a whole number")
                                        .arg(row.text(priority)));
            }
            // One is added so that an empty column is 0 and the first id is 1: the third network,
            // no origin and the first area as destination give 3, 0, 1. An id first met in a rule
            // gets its number here, even if no route or stop has it.
            const int names[] = {numberOf(m_legs.m_networks, row.transient(network)) + 1,
                                 numberOf(m_legs.m_areas, row.transient(from)) + 1,
                                 numberOf(m_legs.m_areas, row.transient(to)) + 1};
            named(m_legs.m_networkNamed, names[0]);
            named(m_legs.m_fromNamed, names[1]);
            named(m_legs.m_toNamed, names[2]);
            // The three numbers' bytes serve as one id, so FeedIds can number the combinations as
            // it numbers names.
            const QByteArrayView keyBytes(reinterpret_cast<const char*>(names), sizeof names);
            int key = m_legs.m_keys.find(keyBytes);
            // m_lastOfKey and ruleCounts grow together with m_keys, so that a key's number is an
            // index into both.
            if (key < 0) {
                key = m_legs.m_keys.add(keyBytes);
                m_legs.m_lastOfKey.push_back(-1);
                ruleCounts.push_back(0);
            }
            // Bounds the length of the chain that is built for a key below.
            if (++ruleCounts[size_t(key)] > MaxRulesOfKey)
                table.fail(row, QStringLiteral("more than %1 rules for one network, from_area_id "
                                               "and to_area_id")
                                    .arg(MaxRulesOfKey));
            // A rule tied to a timeframe is counted and flagged but still stored like the others.
            const bool timeframe =
                !row.transient(fromTime).isEmpty() || !row.transient(toTime).isEmpty();
            notes.TimeframeRules += timeframe ? 1 : 0;
            const FareLegRules::Product& fares = m_legs.m_products[size_t(*found)];
            // Set only by products that a rule uses; an IC price no rule refers to does not count.
            m_legs.m_hasIc |= fares.ic.has_value();
            // The count rises only where both prices are missing, as && stops before it otherwise,
            // and the product's name is taken just at the first such rule.
            if (!fares.cash && !fares.ic && notes.UnmappedRules++ == 0)
                notes.FirstUnmappedProduct = QString::fromUtf8(productId);
            // Rules with the same key form a chain from the newest back: each holds the index of
            // the one before, and -1 ends it. If rules 0, 1 and 4 share a key, m_lastOfKey holds
            // 4, rule 4 points to 1, and 1 to 0.
            int& last = m_legs.m_lastOfKey[size_t(key)];
            m_legs.m_rules.push_back(FareLegRules::Rule{last, *found, rank, timeframe});
            last = int(m_legs.m_rules.size()) - 1;
        });
    }

    // The number of `id` in `ids`, kept now where it is new; -1 for an empty id.
    static int numberOf(FeedIds& ids, QByteArrayView id) {
        if (id.isEmpty())
            return -1;
        const int found = ids.find(id);
        return found >= 0 ? found : ids.add(id);
    }

    // Marks the number plus one `name` as named by a rule; 0 is an empty column.
    static void named(std::vector<bool>& names, int name) {
        if (name == 0)
            return;
        // Grows only to the highest number named so far, so the list can be shorter than the ids;
        // a number past its end is one no rule has named.
        if (names.size() < size_t(name))
            names.resize(size_t(name), false);
        names[size_t(name - 1)] = true;
    }

    // References to what the caller owns, which must outlive the reader; m_legs is m_feed.Legs, so
    // the results are written straight into the feed.
    const FeedSource& m_files;
    qsizetype& m_rowsLeft;
    const FeedIds& m_stops;
    Feed& m_feed;
    FareLegRules& m_legs;
    // Product ids and their indexes in m_legs.m_products, needed only until the rules are read.
    QHash<QByteArray, int> m_products;
};

void ReadFareLegRules(const FeedSource& files, Feed& feed) {
    // Numbered in the order of feed.Stops, because readStopAreas uses the numbers found here as
    // indexes into it.
    FeedIds stops;
    for (const FeedStop& stop : feed.Stops)
        stops.add(feed.Text.view(stop.Id));
    FareLegReader(files, feed.RowsLeft, stops, feed).read();
}

}  // namespace opendata
