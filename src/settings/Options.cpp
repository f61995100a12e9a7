/*
 * Keeps the record's built-in defaults except the fixed ticket date, which becomes today's.
 */
#include "settings/Options.h"

#include <QDate>

Options DefaultOptions() {
    Options options;
    options.TicketFixedDate = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    return options;
}
