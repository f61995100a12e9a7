#include "opendata/CalendarFile.h"

#include <algorithm>

#include "host/CsvReader.h"
#include "host/Failure.h"
#include "opendata/CsvField.h"

namespace opendata {

namespace {

const QString DateForm = QStringLiteral("yyyy-MM-dd");

[[noreturn]] void refuse(int line, const QString& what) {
    throw Failure(Failure::InvalidPropertyValue,
                  line > 0 ? QStringLiteral("calendar.csv, line %1: %2").arg(line).arg(what)
                           : QStringLiteral("calendar.csv: %1").arg(what));
}

}  // namespace

QByteArray WriteCalendarFile(const std::vector<ServiceDay>& days) {
    QString text = QStringLiteral("date,service_id\n");
    for (const ServiceDay& day : days)
        text += day.Date.toString(DateForm) + QLatin1Char(',') + CsvField(day.ServiceId) +
                QLatin1Char('\n');
    return text.toUtf8();
}

ServiceCalendar ReadCalendarFile(const QByteArray& utf8) {
    if (utf8.size() > CalendarFileSizeLimit)
        refuse(0, QStringLiteral("larger than %1 bytes").arg(CalendarFileSizeLimit));
    const QByteArray text = utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8;
    const Csv::Table table = Csv::Parse(text);
    if (!table.ok())
        refuse(table.errorLine, table.error);
    if (table.rows.empty() || table.rows.front().fields.size() != 2 ||
        table.rows.front().fields[0].trimmed() != "date" ||
        table.rows.front().fields[1].trimmed() != "service_id")
        refuse(table.rows.empty() ? 0 : table.rows.front().line,
               QStringLiteral("the header is not date,service_id"));
    ServiceCalendar calendar;
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const Csv::Row& row = table.rows[r];
        if (row.fields.size() != 2)
            refuse(row.line, QStringLiteral("%1 fields, not 2").arg(row.fields.size()));
        const QDate date = QDate::fromString(QString::fromUtf8(row.fields[0]).trimmed(), DateForm);
        if (!date.isValid())
            refuse(row.line, QStringLiteral("\"%1\" is not a date (YYYY-MM-DD)")
                                 .arg(QString::fromUtf8(row.fields[0])));
        if (row.fields[1].isEmpty())
            refuse(row.line, QStringLiteral("no service_id"));
        calendar[date].insert(QString::fromUtf8(row.fields[1]));
    }
    return calendar;
}

std::vector<TimedTrip> TripsOn(const RouteTimes& times, const ServiceCalendar& calendar,
                               QDate date) {
    std::vector<TimedTrip> trips;
    const auto found = calendar.find(date);
    if (found == calendar.end())
        return trips;
    for (const TimedTrip& trip : times.Trips) {
        if (found->second.contains(trip.ServiceId))
            trips.push_back(trip);
    }
    std::stable_sort(trips.begin(), trips.end(), [](const TimedTrip& a, const TimedTrip& b) {
        return a.FirstTime() < b.FirstTime();
    });
    return trips;
}

}  // namespace opendata
