#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

#include "opendata/ImportedRoute.h"

namespace opendata {

// The table of imported routes as UTF-8 CSV, a header row and one row per fare file:
// route number, route_id, short and long name, first and last stop, headsign, stop count,
// ticket numbers, part ("1/2" for the first of two, empty for a whole pattern), stop pairs
// without a fare, fare cells with more than one price to choose from, cells from a zone to
// itself given the lowest later fare, names with substituted characters, and the other
// patterns that share the row's files (route_id/direction_id, separated by spaces); then, for
// each language the routes were given names in (`ImportedRoute::Translated`), the short and
// long name and the headsign in it (short_name_zh, long_name_zh, headsign_zh).
QString WriteRouteList(const std::vector<ImportedRoute>& routes);

// What the table says of one route number, for people choosing a route.
struct RouteListEntry {
    QString ShortName;
    QString LongName;
    QString FirstStop;
    QString LastStop;
    QString Headsign;
};

// A row of the table as it names its run of stops, so that the next import of the feed knows
// the run again: the texts as the table holds them.
struct ListedRoute {
    int Number = 0;
    QString RouteId;
    QString ShortName;
    QString FirstStop;
    QString LastStop;
    QString Headsign;
    QString Stops;
    QString Tickets;
    QString Part;

    bool operator==(const ListedRoute&) const = default;
};

// The row WriteRouteList writes for `route`.
ListedRoute ListedRouteOf(const ImportedRoute& route);

// The largest table read: a feed of a whole city makes a few thousand rows of some 100 bytes.
inline constexpr qint64 RouteListSizeLimit = 4 * 1024 * 1024;

// Reads a table WriteRouteList wrote (also one edited since): the columns are found by their
// names in the header row, so added or reordered columns do not matter; a row whose `route`
// is not a whole number from 0 to 99999 is skipped, and for a number given twice the first
// row stands. Throws `Failure` when the text is not comma-separated input, has no header
// with a `route` column, or is larger than RouteListSizeLimit.
std::map<int, RouteListEntry> ReadRouteList(const QByteArray& utf8);

// Every row of such a table, in order, read as ReadRouteList reads it (a row without a route
// number is skipped; a column the table lacks is empty in every row), with the same faults.
std::vector<ListedRoute> ReadListedRoutes(const QByteArray& utf8);

}  // namespace opendata
