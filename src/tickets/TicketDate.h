#pragma once

#include <QDateTime>
#include <QString>

// The date and time texts that go onto the ticket.
namespace TicketDate {

// A system date in the ticket's form, MM-DD-YYYY.
QString SystemDateText(const QDate& date);

// The date text for a date mode: 0 today's date at `now`; 1 the date kept from the route set;
// 2 the fixed date exactly as shown on the options page.
QString DateText(int mode, const QDateTime& now, const QString& routeSetDate,
                 const QString& fixedDate);

// The time as HH:MM:SS on a 24-hour clock.
QString TimeText(const QDateTime& now);

}  // namespace TicketDate
