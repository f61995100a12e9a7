#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fares {

// What a .hy3 file holds and whether a route can be set from it.
struct FareFileReport {
    qsizetype Size = 0;
    // The record count as stored.
    qint16 Count = 0;
    // The records that could be read whole.
    int CompleteRecords = 0;
    // The file ends before its count or before its last record.
    bool Truncated = false;
    // Bytes after the last record, which nothing reads.
    qsizetype TrailingBytes = 0;
    // The first and last stop names as ShownStopName gives them.
    QString FirstStop;
    QString LastStop;
    // Reasons the route cannot be set from the file: a short file, a negative count, no
    // records, a single record (no section fits), more than 301 records.
    QStringList Errors;
    // Oddities that do not stop the route set: trailing bytes, names above 32767 bytes,
    // names with bytes that are not Shift_JIS (shown as "・").
    QStringList Warnings;

    bool ok() const { return Errors.isEmpty(); }
};

FareFileReport CheckFareFile(const QByteArray& bytes);

// The most characters of a stop name a report shows.
inline constexpr qsizetype ShownNameLength = 40;

// A stop name fit for a terminal: control characters written as "\xNN", and a name longer
// than ShownNameLength characters cut there, followed by "…" and its length in bytes.
QString ShownStopName(const QByteArray& nameBytes);

}  // namespace fares
