/*
 * Builds one route's trips for a day from two CSV files of the fare folder and reports failures as
 * text instead of throwing them. The times file is read and parsed first, then the calendar, and
 * the trips are picked from both. A `Failure` from any of these steps ends in `Refusal`, so
 * callers check that before using the trips.
 */
#include "drive/DayTimetable.h"

#include <QDir>

#include "host/Failure.h"
#include "host/Files.h"
#include "opendata/CalendarFile.h"
#include "opendata/TimesFile.h"

namespace drive {

namespace {

// The bytes of `path`, or the failure saying why not, naming the file.
QByteArray readFile(const QString& path, qint64 limit) {
    try {
        return host::ReadRegularFile(path, limit);
    } catch (const Failure& failure) {
        throw Failure(failure.code(),
                      QStringLiteral("%1: %2").arg(host::NativePath(path),
                                                   failure.code() == Failure::FileNotFound
                                                       ? QStringLiteral("ファイルがありません")
                                                       : failure.description()));
    }
}

}  // namespace

DayTimetable LoadDayTimetable(const QString& fareFolder, const QString& routeNumber, QDate day) {
    DayTimetable timetable;
    const QDir folder(fareFolder);
    const QString timesPath = folder.filePath(routeNumber + QStringLiteral("times.csv"));
    const QString calendarPath = folder.filePath(QStringLiteral("calendar.csv"));
    // Follows the file being worked on, so that the handler below can name it even when the
    // failure comes from parsing.
    QString reading = timesPath;
    try {
        timetable.Route =
            opendata::ReadTimesFile(readFile(timesPath, opendata::TimesFileSizeLimit + 1));
        reading = calendarPath;
        const opendata::ServiceCalendar calendar =
            opendata::ReadCalendarFile(readFile(calendarPath, opendata::CalendarFileSizeLimit + 1));
        timetable.Trips = opendata::TripsOn(timetable.Route, calendar, day);
    } catch (const Failure& failure) {
        // Failures from `readFile` already begin with the path; the check keeps it from appearing
        // twice.
        timetable.Refusal =
            failure.description().startsWith(host::NativePath(reading))
                ? failure.description()
                : QStringLiteral("%1: %2").arg(host::NativePath(reading), failure.description());
        // `Route` stays filled when only the calendar failed, so it is no sign of success.
        timetable.Trips.clear();
    }
    return timetable;
}

}  // namespace drive
