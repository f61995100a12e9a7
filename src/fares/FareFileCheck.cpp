#include "fares/FareFileCheck.h"

#include "fares/FareFileReader.h"
#include "fares/FareTable.h"
#include "host/Failure.h"

namespace DataIo {

namespace {

// Length field, ticket number and 150 columns.
constexpr qint64 RecordSizeWithoutName = 304;
constexpr qint64 SignedNameLimit = 32767;

void checkCount(FareFileReport& report) {
    if (report.Count < 0) {
        report.Errors.append(QStringLiteral("record count %1 is negative: the route set refuses it")
                                 .arg(report.Count));
    } else if (report.Count == 0) {
        report.Errors.append(QStringLiteral("no records: the route set refuses a count of 0"));
    } else if (report.Count == 1) {
        report.Errors.append(
            QStringLiteral("one record: no section can be set, a route needs at least 2 stops"));
    } else if (report.Count > FareTable::SlotCount) {
        report.Errors.append(QStringLiteral("%1 records: the fare table holds %2, the route set "
                                            "fails at record %3")
                                 .arg(report.Count)
                                 .arg(FareTable::SlotCount)
                                 .arg(FareTable::SlotCount + 1));
    }
}

}  // namespace

FareFileReport CheckFareFile(const QByteArray& bytes) {
    FareFileReport report;
    report.Size = bytes.size();
    FareFileReader reader(bytes);
    try {
        report.Count = reader.ReadCount();
    } catch (const Failure&) {
        report.Truncated = true;
        report.Errors.append(
            QStringLiteral("%1 bytes: shorter than the 2-byte record count").arg(bytes.size()));
        return report;
    }
    checkCount(report);
    for (int k = 1; k <= report.Count; ++k) {
        const qint64 start = reader.Position();
        try {
            const FareRecord record = reader.ReadRecord();
            if (k == 1)
                report.FirstStop = record.StopName;
            report.LastStop = record.StopName;
        } catch (const Failure&) {
            report.Truncated = true;
            report.Errors.append(
                QStringLiteral("the file ends inside record %1 of %2").arg(k).arg(report.Count));
            return report;
        }
        ++report.CompleteRecords;
        const qint64 nameLength = reader.Position() - start - RecordSizeWithoutName;
        if (nameLength > SignedNameLimit) {
            report.Warnings.append(
                QStringLiteral("record %1: name length %2 is above 32767 (read as unsigned)")
                    .arg(k)
                    .arg(nameLength));
        }
    }
    report.TrailingBytes = bytes.size() - reader.Position();
    if (report.TrailingBytes > 0) {
        report.Warnings.append(QStringLiteral("%1 bytes after the last record are never read")
                                   .arg(report.TrailingBytes));
    }
    return report;
}

}  // namespace DataIo
