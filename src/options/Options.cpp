/*
 * Builds the default options, whose fixed ticket date is today's.
 */
#include "options/Options.h"

#include "host/Clock.h"

Options DefaultOptions() {
    Options options;
    options.TicketFixedDate = host::currentDateTime().date().toString(QStringLiteral("yyyy/MM/dd"));
    return options;
}
