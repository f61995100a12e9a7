/*
 * Builds the file image in memory, low byte first: the count, then each record's name length,
 * name, ticket number and columns. Sizes are checked before they are narrowed to 16 bits, since a
 * wrapped length would make a reader lose its place. A failure throws, so the caller gets no
 * partial image.
 */
#include "fares/FareFileWriter.h"

#include <QtEndian>
#include <limits>

#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace fares {

namespace {

constexpr qsizetype Int16Max = std::numeric_limits<qint16>::max();

void appendInt16(QByteArray& out, qint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

}  // namespace

QByteArray EncodeFareFile(const std::vector<FareRecord>& records) {
    if (static_cast<qsizetype>(records.size()) > Int16Max)
        throw Failure(Failure::Overflow);
    QByteArray out;
    // Allows 16 name bytes beside the 304 fixed ones; longer names just make the array grow.
    out.reserve(2 + static_cast<qsizetype>(records.size()) * 320);
    appendInt16(out, static_cast<qint16>(records.size()));
    for (const FareRecord& record : records) {
        const QByteArray name = ShiftJis::encode(record.StopName);
        if (name.size() > Int16Max)
            throw Failure(Failure::Overflow);
        appendInt16(out, static_cast<qint16>(name.size()));
        out.append(name);
        appendInt16(out, record.TicketNumber);
        for (qint16 value : record.Columns)
            appendInt16(out, value);
    }
    return out;
}

}  // namespace fares
