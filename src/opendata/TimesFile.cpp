/*
 * Writes the timed trips of a route as CSV, with one column for each stop after three leading
 * ones, and reads such a text back. For reading, TimesRows holds the fields of a row until the row
 * ends; the first row is checked as the header and fixes the column count, and later rows are
 * parsed as trips against it. A row that does not fit leaves its fault in the reader and returns
 * false, and ReadTimesFile throws it after Csv::Read has returned.
 */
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
        // A stop without a time becomes an empty cell, not a missing one, so the later times stay
        // under their stops; the reader turns it back into NoTime.
        for (const int time : trip.Times)
            row.push_back(time == NoTime ? QString() : FeedTimeText(time));
        text += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

namespace {

// The rows of a times file as they are read: the header first, then the trips, each row held
// only while it is read. A fault stops the reading and is kept, to be thrown after it.
class TimesRows final : public Csv::RowReader {
  public:
    bool field(int column, QByteArrayView bytes) override {
        // Until the header is accepted the bound is the widest header allowed, after it the
        // header's own width. Fields beyond it are not stored, so an overlong row takes up no more
        // memory, and the mark makes the row's end refuse it.
        const int most = m_columns > 0 ? m_columns : int(Leading.size()) + MaxTimesStops;
        if (column >= most) {
            m_tooMany = true;
            return true;
        }
        m_fields.push_back(bytes.toByteArray());
        return true;
    }
    bool endRow(int line, int fieldCount) override {
        // The column count is 0 until a header is accepted and at least 5 after it, so it also
        // tells which kind of row this is.
        const bool ok = m_columns == 0 ? header(line, fieldCount) : trip(line, fieldCount);
        m_fields.clear();
        m_tooMany = false;
        return ok;
    }

    RouteTimes times;
    int faultLine = 0;
    QString fault;

  private:
    bool fail(int line, const QString& what) {
        faultLine = line;
        fault = what;
        return false;
    }
    bool header(int line, int fieldCount) {
        for (qsizetype c = 0; c < Leading.size(); ++c) {
            if (c >= m_fields.size() || QString::fromUtf8(m_fields[c]).trimmed() != Leading[c])
                return fail(line, QStringLiteral("the header does not start with %1")
                                      .arg(Leading.join(QLatin1Char(','))));
        }
        // The stops are what follows the three leading columns: 5 fields name 2 stops and pass, 4
        // name one and are refused.
        if (m_tooMany || fieldCount - Leading.size() < 2)
            return fail(line,
                        QStringLiteral("a route of 2 to %1 stops is named").arg(MaxTimesStops));
        m_columns = fieldCount;
        for (qsizetype c = Leading.size(); c < fieldCount; ++c)
            times.Stops.push_back(QString::fromUtf8(m_fields[c]));
        return true;
    }
    bool trip(int line, int fieldCount) {
        // Past this check the row has exactly as many stored fields as the header, which the
        // unchecked indexing below relies on.
        if (m_tooMany || fieldCount != m_columns)
            return fail(
                line,
                QStringLiteral("%1 fields where the header has %2").arg(fieldCount).arg(m_columns));
        if (qsizetype(times.Trips.size()) >= MaxTimesTrips)
            return fail(line, QStringLiteral("more than %1 trips").arg(MaxTimesTrips));
        TimedTrip trip{QString::fromUtf8(m_fields[0]),
                       QString::fromUtf8(m_fields[1]),
                       QString::fromUtf8(m_fields[2]),
                       {}};
        for (qsizetype c = Leading.size(); c < m_columns; ++c) {
            const QByteArray& cell = m_fields[c];
            const int time = ParseFeedTime(cell);
            // An empty cell is NoTime too and is allowed; only a cell with text that does not
            // parse is a fault.
            if (time == NoTime && !cell.trimmed().isEmpty())
                return fail(
                    line,
                    QStringLiteral("\"%1\" is not a time (HH:MM:SS)").arg(QString::fromUtf8(cell)));
            trip.Times.push_back(time);
        }
        if (trip.FirstTime() == NoTime)
            return fail(line, QStringLiteral("trip \"%1\" has no time").arg(trip.TripId));
        times.Trips.push_back(std::move(trip));
        return true;
    }

    // The header's fields, once it is read.
    int m_columns = 0;
    QList<QByteArray> m_fields;
    bool m_tooMany = false;
};

}  // namespace

RouteTimes ReadTimesFile(const QByteArray& utf8) {
    if (utf8.size() > TimesFileSizeLimit)
        refuse(0, QStringLiteral("larger than %1 bytes").arg(TimesFileSizeLimit));
    const QByteArray text = utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8;
    TimesRows rows;
    const Csv::Status status = Csv::Read(text, rows);
    // Asked before the status, because the fault kept by the rows has its own line and reason,
    // whatever status the stopped reading ends with.
    if (!rows.fault.isEmpty())
        refuse(rows.faultLine, rows.fault);
    if (!status.ok())
        refuse(status.errorLine, status.error);
    // An accepted header names at least two stops, so an empty list here means that no header row
    // was read.
    if (rows.times.Stops.isEmpty())
        refuse(0, QStringLiteral("no header"));
    // The move is written out because returning a member of a local object would otherwise copy
    // it.
    return std::move(rows.times);
}

}  // namespace opendata
