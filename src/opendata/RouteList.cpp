#include "opendata/RouteList.h"

#include <QStringList>

namespace OpenData {

namespace {

QString field(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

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

}  // namespace OpenData
