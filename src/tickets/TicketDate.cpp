/*
 * Formats the ticket's date and time as text, taking the moment from the caller instead of reading
 * the clock.
 */
#include "tickets/TicketDate.h"

namespace TicketDate {

QString SystemDateText(const QDate& date) {
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

QString DateText(int mode, const QDateTime& now, const QString& routeSetDate,
                 const QString& fixedDate) {
    switch (mode) {
        case 1:
            return routeSetDate;
        case 2:
            return fixedDate;
        // Mode 0 and any unlisted mode use today's date.
        default:
            return SystemDateText(now.date());
    }
}

QString TimeText(const QDateTime& now) {
    return now.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace TicketDate
