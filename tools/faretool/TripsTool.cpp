/*
 * Lists one day's trips of a route by joining two files of a folder: the route's times and the
 * calendar that tells which services run. Everything is read and selected before the first line is
 * printed, so a failure leaves `out` untouched.
 */
#include "faretool/TripsTool.h"

#include <QDate>
#include <QDir>
#include <QTextStream>

#include "faretool/FareTool.h"
#include "host/Failure.h"
#include "opendata/CalendarFile.h"
#include "opendata/TimesFile.h"

namespace opendata {

namespace {

const QString Usage = QStringLiteral(
    "usage: faretool trips FOLDER ROUTE --date YYYY-MM-DD\n"
    "                                 list the trips of route ROUTE running that day\n");

}  // namespace

int RunTrips(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // The verb is not among these arguments. With a wrong count the date stays invalid and
    // arguments[3] is never touched; a day such as 2026-02-30 is invalid too and gives the usage
    // text.
    const QDate date = arguments.size() == 4
                           ? QDate::fromString(arguments[3], QStringLiteral("yyyy-MM-dd"))
                           : QDate();
    if (arguments.size() != 4 || arguments[2] != QStringLiteral("--date") || !date.isValid()) {
        err << Usage;
        return FareTool::UsageOrAccess;
    }
    const QDir folder(arguments[0]);
    const QString timesPath = folder.filePath(arguments[1] + QStringLiteral("times.csv"));
    const QString calendarPath = folder.filePath(QStringLiteral("calendar.csv"));
    const std::optional<QByteArray> times = FareTool::ReadInput(timesPath, err);
    // Skipped when the times could not be read, so only the first unreadable file is reported.
    const std::optional<QByteArray> calendar =
        times ? FareTool::ReadInput(calendarPath, err) : std::nullopt;
    if (!times || !calendar)
        return FareTool::UsageOrAccess;
    std::vector<TimedTrip> trips;
    try {
        const RouteTimes route = ReadTimesFile(*times);
        // The inner try puts the calendar's path on failures from reading it or choosing the
        // trips; the outer one is left with those of the times file.
        try {
            trips = TripsOn(route, ReadCalendarFile(*calendar), date);
        } catch (const Failure& failure) {
            err << calendarPath << ": " << failure.description() << "\n";
            return FareTool::BadData;
        }
    } catch (const Failure& failure) {
        err << timesPath << ": " << failure.description() << "\n";
        return FareTool::BadData;
    }
    // A day without trips prints nothing and still counts as success.
    for (const TimedTrip& trip : trips)
        out << trip.TripId << '\t' << FeedTimeText(trip.FirstTime()) << '\t' << trip.Headsign
            << '\n';
    return FareTool::Success;
}

}  // namespace opendata
