#pragma once

#include <QString>
#include <optional>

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
    // The IC fare and a child's cash fare of the ticket's own cell, as the board shows them
    // now; nothing when the cell has none.
    std::optional<int> icFare;
    std::optional<int> childFare;
};

// The fares beside the cash fare that a ticket may print.
struct TicketFares {
    std::optional<int> ic;
    std::optional<int> child;
};
