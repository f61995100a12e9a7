#include "opendata/RouteList.h"

#include <array>

#include <QStringList>

#include "host/CsvReader.h"
#include "host/Failure.h"

namespace opendata {

namespace {

QString field(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

constexpr int RouteNumberLimit = 99999;

}  // namespace

QString WriteRouteList(const std::vector<ImportedRoute>& routes) {
    QString table = QStringLiteral(
        "route,route_id,short_name,long_name,first_stop,last_stop,headsign,stops,tickets,part,"
        "no_fare_pairs,several_fare_cells,own_zone_cells,substituted_names,shared_with\n");
    for (const ImportedRoute& route : routes) {
        const QString part = route.PartCount > 1
                                 ? QStringLiteral("%1/%2").arg(route.Part).arg(route.PartCount)
                                 : QString();
        const QStringList row = {
            QString::number(route.Number),
            field(route.RouteId),
            field(route.ShortName),
            field(route.LongName),
            field(route.Stops.front().StopName),
            field(route.Stops.back().StopName),
            field(route.Headsign),
            QString::number(route.Stops.size()),
            QString::number(route.TicketCount),
            part,
            QString::number(route.MissingFarePairs),
            QString::number(route.SeveralFareCells),
            QString::number(route.OwnZoneCells),
            QString::number(route.SubstitutedNames),
            field(route.SharedWith.join(QLatin1Char(' '))),
        };
        table += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return table;
}

namespace {

// Reads the rows of a route list one field at a time: the header's columns first, then of
// each row only the fields of those columns, so a list of many small rows holds no more than
// its entries.
class RouteListReader final : public Csv::RowReader {
  public:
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
        for (size_t i = 0; i < std::size(Names); ++i) {
            if (m_columns[i] < 0 && name == Names[i])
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
        bool number = false;
        const int value = m_fields[Route].trimmed().toInt(&number);
        if (number && value >= 0 && value <= RouteNumberLimit) {
            m_entries.try_emplace(
                value, RouteListEntry{m_fields[ShortName], m_fields[LongName], m_fields[FirstStop],
                                      m_fields[LastStop], m_fields[Headsign]});
        }
        m_fields = {};
        return true;
    }

    bool headerRead() const { return m_headerRead; }
    bool hasRouteColumn() const { return m_columns[Route] >= 0; }
    std::map<int, RouteListEntry> take() { return std::move(m_entries); }

  private:
    enum Column { Route, ShortName, LongName, FirstStop, LastStop, Headsign };
    static constexpr const char* Names[] = {"route",      "short_name", "long_name",
                                            "first_stop", "last_stop",  "headsign"};

    bool m_headerRead = false;
    std::array<int, std::size(Names)> m_columns{-1, -1, -1, -1, -1, -1};
    std::array<QString, std::size(Names)> m_fields;
    std::map<int, RouteListEntry> m_entries;
};

}  // namespace

std::map<int, RouteListEntry> ReadRouteList(const QByteArray& utf8) {
    if (utf8.size() > RouteListSizeLimit)
        throw Failure(Failure::InvalidPropertyValue, QStringLiteral("系統の一覧が大きすぎます。"));
    RouteListReader reader;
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
    return reader.take();
}

}  // namespace opendata
