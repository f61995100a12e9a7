#include "opendata/RouteList.h"

#include <QStringList>

#include "host/CsvReader.h"
#include "host/Failure.h"

namespace OpenData {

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

std::map<int, RouteListEntry> ReadRouteList(const QByteArray& utf8) {
    if (utf8.size() > RouteListSizeLimit)
        throw Failure(Failure::InvalidPropertyValue, QStringLiteral("系統の一覧が大きすぎます。"));
    const Csv::Table table = Csv::Parse(utf8);
    if (!table.ok())
        throw Failure(
            Failure::InvalidPropertyValue,
            QStringLiteral("系統の一覧の %1 行目: %2").arg(table.errorLine).arg(table.error));
    if (table.rows.empty())
        throw Failure(Failure::InvalidPropertyValue, QStringLiteral("系統の一覧が空です。"));
    const QList<QByteArray>& header = table.rows.front().fields;
    const auto column = [&](const char* name) {
        for (qsizetype i = 0; i < header.size(); ++i) {
            // A byte order mark before the first name is not part of it.
            QByteArray field = header[i];
            if (i == 0 && field.startsWith("\xEF\xBB\xBF"))
                field.remove(0, 3);
            if (field.trimmed() == name)
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype route = column("route");
    if (route < 0)
        throw Failure(Failure::InvalidPropertyValue,
                      QStringLiteral("系統の一覧に route の列がありません。"));
    const qsizetype shortName = column("short_name");
    const qsizetype longName = column("long_name");
    const qsizetype firstStop = column("first_stop");
    const qsizetype lastStop = column("last_stop");
    const qsizetype headsign = column("headsign");

    std::map<int, RouteListEntry> entries;
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const QList<QByteArray>& fields = table.rows[r].fields;
        const auto text = [&](qsizetype i) {
            return i >= 0 && i < fields.size() ? QString::fromUtf8(fields[i]) : QString();
        };
        bool number = false;
        const QString routeText = text(route).trimmed();
        const int value = routeText.toInt(&number);
        if (!number || value < 0 || value > RouteNumberLimit)
            continue;
        entries.try_emplace(value, RouteListEntry{text(shortName), text(longName), text(firstStop),
                                                  text(lastStop), text(headsign)});
    }
    return entries;
}

}  // namespace OpenData
