/*
 * Walks a .hy3 image once with a FareFileReader and turns what it meets into a report. The count
 * is read first and judged against the route limits. The records are then read one by one even
 * when the count is too high, so such a file still gets its stop names and oddities reported. A
 * failure from the reader ends the walk early and leaves TrailingBytes at 0.
 */
#include "fares/FareFileCheck.h"

#include "fares/FareFileReader.h"
#include "fares/RouteRules.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace fares {

namespace {

// Length field, ticket number and 150 columns.
constexpr qint64 RecordSizeWithoutName = 304;
constexpr qint64 SignedNameLimit = 32767;

// Covers 0x00 to 0x1F and 0x7F to 0x9F, so the 8-bit control range is escaped as well as
// characters such as ESC.
bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

void checkCount(FareFileReport& report) {
    const QString fault = StopCountFault(report.Count);
    if (!fault.isEmpty())
        report.Errors.append(fault);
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
            QByteArray name;
            reader.ReadRecord(&name);
            const QString shown = ShownStopName(name);
            if (k == 1)
                report.FirstStop = shown;
            report.LastStop = shown;
            if (!ShiftJis::isShiftJis(name)) {
                report.Warnings.append(
                    QStringLiteral("record %1 (%2): bytes that are not Shift_JIS, shown as ・")
                        .arg(QString::number(k), shown));
            }
        } catch (const Failure&) {
            // ReadRecord threw before the names were set, so LastStop still names the last whole
            // record and CompleteRecords stays at k - 1.
            report.Truncated = true;
            report.Errors.append(
                QStringLiteral("the file ends inside record %1 of %2").arg(k).arg(report.Count));
            return report;
        }
        ++report.CompleteRecords;
        // ReadRecord does not return the stored length, so it comes from the distance moved: 310
        // bytes less the fixed 304 is a name of 6.
        const qint64 nameLength = reader.Position() - start - RecordSizeWithoutName;
        if (nameLength > SignedNameLimit) {
            report.Warnings.append(
                QStringLiteral("record %1: name length %2 is above 32767 (read as unsigned)")
                    .arg(k)
                    .arg(nameLength));
        }
    }
    // With a count of 0 or less no record was read, so everything behind the count is trailing: a
    // 10-byte file gives 8.
    report.TrailingBytes = bytes.size() - reader.Position();
    if (report.TrailingBytes > 0) {
        report.Warnings.append(QStringLiteral("%1 bytes after the last record are never read")
                                   .arg(report.TrailingBytes));
    }
    return report;
}

QString ShownStopName(const QByteArray& nameBytes) {
    const QString name = ShiftJis::decode(nameBytes);
    // Counting in UCS-4 keeps a surrogate pair as one character, so the cut never splits it.
    const QList<uint> codes = name.toUcs4();
    QString shown;
    qsizetype characters = 0;
    for (uint code : codes) {
        // Tested before a character is added, so a name of exactly 40 is shown whole and the 41st
        // causes the cut. An escaped control character counts as one.
        if (characters == ShownNameLength) {
            return shown + QStringLiteral("… (%1 bytes)").arg(nameBytes.size());
        }
        ++characters;
        if (isControl(code))
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else
            shown += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return shown;
}

}  // namespace fares
