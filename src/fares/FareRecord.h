#pragma once

#include <QString>
#include <array>

// One stop of a route: its name, its ticket number (整理券番号) and 150 data columns.
// Columns 1 .. 32 are the fares shown in fare cells 1 .. 32 while the stop is shown.
struct FareRecord {
    static constexpr int ColumnCount = 150;

    QString StopName;
    qint16 TicketNumber = 0;
    // Columns[0] holds column 1.
    std::array<qint16, ColumnCount> Columns{};

    // Column `number` (1 .. 150); any other number fails with IndexOutOfRange.
    qint16 Column(int number) const;

    bool operator==(const FareRecord&) const = default;
};
