/*
 * Writes and reads the services running on each date, and picks a day's trips by them. Csv::Read
 * hands fields and rows to CalendarRows, which checks each row, fills the calendar and stops at
 * the first fault; ReadCalendarFile then throws that fault, or one of the CSV itself, as a
 * Failure. TripsOn looks up the date's services and keeps the trips that run under them.
 */
#include "opendata/CalendarFile.h"

#include <algorithm>

#include "host/CsvReader.h"
#include "host/Failure.h"
#include "opendata/CsvField.h"

namespace opendata {

namespace {

const QString DateForm = QStringLiteral("yyyy-MM-dd");

// YYYY-MM-DD, read by hand: QDate::fromString with a format takes some microseconds a row.
QDate dateOf(QByteArrayView text) {
    const QByteArrayView date = text.trimmed();
    // The form is strict: 2031-4-05 has nine characters and gives an invalid date.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (date[i] < '0' || date[i] > '9')
                return {};
            parts[p] = parts[p] * 10 + (date[i] - '0');
        }
    }
    // QDate refuses days that do not exist, so 2031-02-30 comes back invalid and the row is
    // refused by the caller.
    return QDate(parts[0], parts[1], parts[2]);
}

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

namespace {

// The rows of calendar.csv as they are read, each held only while it is read. A fault stops
// the reading and is kept, to be thrown after it.
class CalendarRows final : public Csv::RowReader {
  public:
    // Fields past the second are not kept; endRow refuses such a row by its count.
    bool field(int column, QByteArrayView bytes) override {
        // Into the field's own buffer, kept from row to row: a row allocates nothing.
        if (column < 2) {
            m_fields[column].resize(0);
            m_fields[column].append(bytes);
        }
        return true;
    }
    bool endRow(int line, int fieldCount) override {
        // The count comes first because header and day both read two fields. In the first row a
        // wrong count is reported as a wrong header.
        const bool ok =
            fieldCount != 2
                ? fail(line,
                       m_header ? QStringLiteral("%1 fields, not 2").arg(fieldCount) : HeaderFault)
            : m_header ? day(line)
                       : header(line);
        m_fields[0].resize(0);
        m_fields[1].resize(0);
        return ok;
    }

    // Complete only when the reading ended without a fault, so ReadCalendarFile takes it after its
    // checks.
    ServiceCalendar calendar;
    int faultLine = 0;
    QString fault;
    bool sawHeader() const { return m_header; }

    static inline const QString HeaderFault = QStringLiteral("the header is not date,service_id");

  private:
    bool fail(int line, const QString& what) {
        faultLine = line;
        fault = what;
        return false;
    }
    bool header(int line) {
        if (m_fields[0].trimmed() != "date" || m_fields[1].trimmed() != "service_id")
            return fail(line, HeaderFault);
        m_header = true;
        return true;
    }
    bool day(int line) {
        const QDate date = dateOf(m_fields[0]);
        if (!date.isValid())
            return fail(line, QStringLiteral("\"%1\" is not a date (YYYY-MM-DD)")
                                  .arg(QString::fromUtf8(m_fields[0])));
        if (m_fields[1].isEmpty())
            return fail(line, QStringLiteral("no service_id"));
        // Most rows repeat the service of a row before: its text is made once.
        if (m_fields[1] != m_lastService) {
            m_lastService = m_fields[1];
            m_lastServiceText = QString::fromUtf8(m_lastService);
        }
        // The first row of a date creates its set; a repeated row changes nothing.
        calendar[date].insert(m_lastServiceText);
        return true;
    }

    bool m_header = false;
    QByteArray m_fields[2];
    QByteArray m_lastService;
    QString m_lastServiceText;
};

}  // namespace

ServiceCalendar ReadCalendarFile(const QByteArray& utf8) {
    if (utf8.size() > CalendarFileSizeLimit)
        refuse(0, QStringLiteral("larger than %1 bytes").arg(CalendarFileSizeLimit));
    // A byte order mark, as some editors write, would otherwise become part of the first header
    // name and make it fail.
    const QByteArray text = utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8;
    CalendarRows rows;
    const Csv::Status status = Csv::Read(text, rows);
    if (!rows.fault.isEmpty())
        refuse(rows.faultLine, rows.fault);
    if (!status.ok())
        refuse(status.errorLine, status.error);
    // Only a text without a single row gets here, as a first row either passes as the header or
    // leaves a fault.
    if (!rows.sawHeader())
        refuse(0, CalendarRows::HeaderFault);
    // A member is not moved on return by itself; without std::move the whole map would be copied.
    return std::move(rows.calendar);
}

std::vector<TimedTrip> TripsOn(const RouteTimes& times, const ServiceCalendar& calendar,
                               QDate date) {
    std::vector<TimedTrip> trips;
    const auto found = calendar.find(date);
    // A date the calendar does not hold has no service, so no trips rather than a fault.
    if (found == calendar.end())
        return trips;
    for (const TimedTrip& trip : times.Trips) {
        if (found->second.contains(trip.ServiceId))
            trips.push_back(trip);
    }
    // Stable, so trips with the same first departure keep their order in times.Trips.
    std::stable_sort(trips.begin(), trips.end(), [](const TimedTrip& a, const TimedTrip& b) {
        return a.FirstTime() < b.FirstTime();
    });
    return trips;
}

}  // namespace opendata
