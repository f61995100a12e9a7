#pragma once

#include <QString>

// The stop's data handed to a ticket plug-in for one drawing.
struct TicketData {
    QString stopName;
    QString date;
    QString time;
    qint32 route = 0;
    qint16 ticketNumber = 0;
    qint16 stopIndex = 0;
    // The chosen company name; empty when none is chosen.
    QString company;
};
