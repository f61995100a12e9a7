#include "opendata/TimesFile.h"

#include "host/CsvReader.h"
#include "host/Failure.h"
#include "opendata/CsvField.h"

namespace opendata {

namespace {

const QStringList Leading = {QStringLiteral("trip_id"), QStringLiteral("service_id"),
                             QStringLiteral("trip_headsign")};

[[noreturn]] void refuse(int line, const QString& what) {
    throw Failure(Failure::InvalidPropertyValue,
                  line > 0 ? QStringLiteral("times file, line %1: %2").arg(line).arg(what)
                           : QStringLiteral("times file: %1").arg(what));
}

}  // namespace

QByteArray WriteTimesFile(const RouteTimes& times) {
    QStringList header = Leading;
    for (const QString& stop : times.Stops)
        header.push_back(CsvField(stop));
    QString text = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const TimedTrip& trip : times.Trips) {
        QStringList row = {CsvField(trip.TripId), CsvField(trip.ServiceId),
                           CsvField(trip.Headsign)};
        for (const int time : trip.Times)
            row.push_back(time == NoTime ? QString() : FeedTimeText(time));
        text += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

RouteTimes ReadTimesFile(const QByteArray& utf8) {
    if (utf8.size() > TimesFileSizeLimit)
        refuse(0, QStringLiteral("larger than %1 bytes").arg(TimesFileSizeLimit));
    const QByteArray text = utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8;
    const Csv::Table table = Csv::Parse(text);
    if (!table.ok())
        refuse(table.errorLine, table.error);
    if (table.rows.empty())
        refuse(0, QStringLiteral("no header"));
    const Csv::Row& header = table.rows.front();
    const qsizetype columns = header.fields.size();
    for (qsizetype c = 0; c < Leading.size(); ++c) {
        if (c >= columns || QString::fromUtf8(header.fields[c]).trimmed() != Leading[c])
            refuse(header.line, QStringLiteral("the header does not start with %1")
                                    .arg(Leading.join(QLatin1Char(','))));
    }
    if (columns - Leading.size() < 2 || columns - Leading.size() > MaxTimesStops)
        refuse(header.line, QStringLiteral("a route of 2 to %1 stops is named").arg(MaxTimesStops));
    RouteTimes times;
    for (qsizetype c = Leading.size(); c < columns; ++c)
        times.Stops.push_back(QString::fromUtf8(header.fields[c]));
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const Csv::Row& row = table.rows[r];
        if (row.fields.size() != columns)
            refuse(row.line, QStringLiteral("%1 fields where the header has %2")
                                 .arg(row.fields.size())
                                 .arg(columns));
        TimedTrip trip{QString::fromUtf8(row.fields[0]),
                       QString::fromUtf8(row.fields[1]),
                       QString::fromUtf8(row.fields[2]),
                       {}};
        for (qsizetype c = Leading.size(); c < columns; ++c) {
            const QByteArray& cell = row.fields[c];
            const int time = ParseFeedTime(cell);
            if (time == NoTime && !cell.trimmed().isEmpty())
                refuse(
                    row.line,
                    QStringLiteral("\"%1\" is not a time (HH:MM:SS)").arg(QString::fromUtf8(cell)));
            trip.Times.push_back(time);
        }
        if (trip.FirstTime() == NoTime)
            refuse(row.line, QStringLiteral("trip \"%1\" has no time").arg(trip.TripId));
        times.Trips.push_back(std::move(trip));
    }
    return times;
}

}  // namespace opendata
