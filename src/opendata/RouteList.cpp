/*
 * Turns imported routes into a CSV table and reads such a table back. The writer takes the texts
 * that identify a run from ListedRouteOf, so a row made from a route compares equal to the same
 * row read back. Reading goes through readRows, which feeds the text to a RouteListReader and
 * throws `Failure` for a faulty table; the two public readers differ in the callback that takes
 * each accepted row. The reader first maps header names to column positions, then gathers one row
 * at a time, so a callback has to move out what it keeps before the fields are cleared for the
 * next row.
 */
#include "opendata/RouteList.h"

#include <array>
#include <functional>

#include <QStringList>

#include "host/CsvReader.h"
#include "host/Failure.h"

namespace opendata {

namespace {

// Quotes a text only where it holds a comma, a quote or a line break, and doubles the quotes
// inside: A "B" becomes "A ""B""", while plain text goes out unchanged.
QString field(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

constexpr int RouteNumberLimit = 99999;

}  // namespace

// The route must have at least one stop, as its first and last are read unchecked. The counts
// become text here because listed rows are compared as the texts of the table.
ListedRoute ListedRouteOf(const ImportedRoute& route) {
    return ListedRoute{
        route.Number,
        route.RouteId,
        route.ShortName,
        route.Stops.front().StopName,
        route.Stops.back().StopName,
        route.Headsign,
        QString::number(route.Stops.size()),
        QString::number(route.TicketCount),
        route.PartCount > 1 ? QStringLiteral("%1/%2").arg(route.Part).arg(route.PartCount)
                            : QString(),
    };
}

QString WriteRouteList(const std::vector<ImportedRoute>& routes) {
    QString table = QStringLiteral(
        "route,route_id,short_name,long_name,first_stop,last_stop,headsign,stops,tickets,part,"
        "no_fare_pairs,several_fare_cells,own_zone_cells,substituted_names,shared_with");
    // Every route is given the same languages.
    if (!routes.empty()) {
        // The header takes its languages from the first route while each row below writes its own,
        // three names a language in the same order, so the columns line up only as long as the
        // languages agree.
        for (const auto& translated : routes.front().Translated)
            table +=
                QStringLiteral(",short_name_%1,long_name_%1,headsign_%1").arg(translated.first);
    }
    table += QLatin1Char('\n');
    for (const ImportedRoute& route : routes) {
        const ListedRoute listed = ListedRouteOf(route);
        const QStringList row = {
            QString::number(listed.Number),
            field(listed.RouteId),
            field(listed.ShortName),
            field(route.LongName),
            field(listed.FirstStop),
            field(listed.LastStop),
            field(listed.Headsign),
            listed.Stops,
            listed.Tickets,
            listed.Part,
            QString::number(route.MissingFarePairs),
            QString::number(route.SeveralFareCells),
            QString::number(route.OwnZoneCells),
            QString::number(route.SubstitutedNames),
            field(route.SharedWith.join(QLatin1Char(' '))),
        };
        QStringList translated;
        for (const auto& [language, names] : route.Translated)
            translated << field(names.ShortName) << field(names.LongName) << field(names.Headsign);
        table += (row + translated).join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return table;
}

namespace {

// The columns read of a route list, by their names in the header.
enum Column {
    Route,
    RouteId,
    ShortName,
    LongName,
    FirstStop,
    LastStop,
    Headsign,
    Stops,
    Tickets,
    Part,
};
// In the order of `Column`, whose values index this array, the reader's column positions and the
// fields of a row alike; a column added to one has to be added to the other at the same place.
constexpr const char* ColumnNames[] = {"route",      "route_id",  "short_name", "long_name",
                                       "first_stop", "last_stop", "headsign",   "stops",
                                       "tickets",    "part"};
using RowFields = std::array<QString, std::size(ColumnNames)>;

// Reads the rows of a route list one field at a time: the header's columns first, then of
// each row only the fields of those columns, handed to `onRow` with the row's route number,
// so a list of many small rows holds no more than what `onRow` keeps.
class RouteListReader final : public Csv::RowReader {
  public:
    explicit RouteListReader(std::function<void(int, RowFields&)> onRow)
        : m_onRow(std::move(onRow)) {}

    // Until the header row has ended, matches the field against the known names; after it, stores
    // the field under the name found at that column and passes over columns of other names.
    bool field(int column, QByteArrayView bytes) override {
        if (m_headerRead) {
            for (size_t i = 0; i < m_columns.size(); ++i) {
                if (m_columns[i] == column)
                    m_fields[i] = QString::fromUtf8(bytes);
            }
            return true;
        }
        QByteArray name = bytes.toByteArray();
        // A byte order mark before the first name is not part of it.
        if (column == 0 && name.startsWith("\xEF\xBB\xBF"))
            name.remove(0, 3);
        name = name.trimmed();
        // A name given twice in the header keeps its first column, since a position once set is
        // not replaced.
        for (size_t i = 0; i < std::size(ColumnNames); ++i) {
            if (m_columns[i] < 0 && name == ColumnNames[i])
                m_columns[i] = column;
        }
        return true;
    }

    bool endRow(int, int) override {
        if (!m_headerRead) {
            m_headerRead = true;
            // The route number names every entry; without it nothing is to be read.
            return m_columns[Route] >= 0;
        }
        // `number` stays false for text that is empty or no whole number, so such a row is passed
        // over like one beyond the limit, for example 100000.
        bool number = false;
        const int value = m_fields[Route].trimmed().toInt(&number);
        if (number && value >= 0 && value <= RouteNumberLimit)
            m_onRow(value, m_fields);
        // Emptied for the next row: one too short to reach a column would otherwise show the value
        // of the row before.
        m_fields = {};
        return true;
    }

    bool headerRead() const { return m_headerRead; }
    bool hasRouteColumn() const { return m_columns[Route] >= 0; }

  private:
    std::function<void(int, RowFields&)> m_onRow;
    bool m_headerRead = false;
    // -1 marks a name the header has not shown. No column has that number, so the field of such a
    // name stays empty in every row.
    std::array<int, std::size(ColumnNames)> m_columns = [] {
        std::array<int, std::size(ColumnNames)> none;
        none.fill(-1);
        return none;
    }();
    RowFields m_fields;
};

// The checks go from the outside in, each with its own message: the size before any parsing, then
// faults of the CSV, then a text without a header row, then a header without the `route` column.
// Rows before a CSV fault may already have gone to `onRow`, so what it gathered is complete only
// when this returns.
void readRows(const QByteArray& utf8, std::function<void(int, RowFields&)> onRow) {
    if (utf8.size() > RouteListSizeLimit)
        throw Failure(Failure::InvalidPropertyValue, QStringLiteral("系統の一覧が大きすぎます。"));
    RouteListReader reader(std::move(onRow));
    const Csv::Status status = Csv::Read(utf8, reader);
    if (!status.ok())
        throw Failure(Failure::InvalidPropertyValue,
                      QStringLiteral("系統の一覧の %1 行目: %2")
                          .arg(QString::number(status.errorLine), status.error));
    if (!reader.headerRead())
        throw Failure(Failure::InvalidPropertyValue, QStringLiteral("系統の一覧が空です。"));
    if (!reader.hasRouteColumn())
        throw Failure(Failure::InvalidPropertyValue,
                      QStringLiteral("系統の一覧に route の列がありません。"));
}

}  // namespace

std::map<int, RouteListEntry> ReadRouteList(const QByteArray& utf8) {
    std::map<int, RouteListEntry> entries;
    readRows(utf8, [&](int number, RowFields& fields) {
        if (entries.count(number))
            return;
        entries.emplace(number,
                        RouteListEntry{std::move(fields[ShortName]), std::move(fields[LongName]),
                                       std::move(fields[FirstStop]), std::move(fields[LastStop]),
                                       std::move(fields[Headsign])});
    });
    return entries;
}

std::vector<ListedRoute> ReadListedRoutes(const QByteArray& utf8) {
    std::vector<ListedRoute> routes;
    // Unlike in ReadRouteList, rows of the same number are all kept, and the stop count, ticket
    // count and part stay text, ready to be compared with what ListedRouteOf gives.
    readRows(utf8, [&](int number, RowFields& fields) {
        routes.push_back(ListedRoute{
            number, std::move(fields[RouteId]), std::move(fields[ShortName]),
            std::move(fields[FirstStop]), std::move(fields[LastStop]), std::move(fields[Headsign]),
            std::move(fields[Stops]), std::move(fields[Tickets]), std::move(fields[Part])});
    });
    return routes;
}

}  // namespace opendata
