#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace DataIo {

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
    QString FirstStop;
    QString LastStop;
    // Reasons the route cannot be set from the file: a short file, a negative count, no
    // records, a single record (no section fits), more than 301 records.
    QStringList Errors;
    // Oddities that do not stop the route set: trailing bytes, names above 32767 bytes.
    QStringList Warnings;

    bool ok() const { return Errors.isEmpty(); }
};

FareFileReport CheckFareFile(const QByteArray& bytes);

}  // namespace DataIo
