/*
 * Reads the little-endian fare layout from a QIODevice, which is either an opened file or a buffer
 * in memory, so the same code serves both. The reads go through readExactly, which moves the
 * device forward and throws when the bytes run out. Nothing seeks back, so the count has to be
 * taken before the first record, and the records in file order.
 */
#include "fares/FareFileReader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

#include "host/Failure.h"
#include "host/Files.h"
#include "host/ShiftJis.h"

namespace fares {

namespace {

// Ticket number and 150 columns, each two bytes.
constexpr qint64 FieldBlockSize = 2 * (1 + FareRecord::ColumnCount);

}  // namespace

QString TruncatedFareDataDescription() {
    return QStringLiteral("運賃データが途中で終わっています。");
}

FareFileReader::FareFileReader(const QString& path) {
    const QString native = host::NativePath(path);
    // A route set names a route that has no file here, whatever else has its name.
    if (!QFileInfo(native).isFile())
        throw Failure(Failure::FileNotFound);
    m_device = host::OpenRegularFile(native);
}

FareFileReader::FareFileReader(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    // QBuffer ignores setData once it is open, so the bytes must go in first.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_device = std::move(buffer);
}

// Defined here because the header only forward-declares QIODevice, and unique_ptr needs the
// complete type to delete it.
FareFileReader::~FareFileReader() = default;

qint64 FareFileReader::Position() const {
    return m_device->pos();
}

qint64 FareFileReader::Size() const {
    return m_device->size();
}

void FareFileReader::Close() {
    m_device->close();
}

QByteArray FareFileReader::readExactly(qint64 size) {
    // The device returns fewer bytes at the end of the data, which the size test turns into a
    // failure. A size of 0 passes, so an empty name is valid.
    QByteArray bytes = m_device->read(size);
    if (bytes.size() != size) {
        throw Failure(Failure::InputPastEnd, TruncatedFareDataDescription());
    }
    return bytes;
}

// Reads at the current position without going back, so it must come first and only once. Count()
// returns the kept value for later uses.
qint16 FareFileReader::ReadCount() {
    m_count = qFromLittleEndian<qint16>(readExactly(2).constData());
    m_countRead = true;
    return m_count;
}

qint16 FareFileReader::Count() {
    return m_countRead ? m_count : ReadCount();
}

FareRecord FareFileReader::ReadRecord(QByteArray* nameBytes) {
    const quint16 nameLength = qFromLittleEndian<quint16>(readExactly(2).constData());
    FareRecord record;
    const QByteArray name = readExactly(nameLength);
    record.StopName = ShiftJis::decode(name);
    if (nameBytes)
        *nameBytes = name;
    const QByteArray fields = readExactly(FieldBlockSize);
    const char* data = fields.constData();
    record.TicketNumber = qFromLittleEndian<qint16>(data);
    // The bulk form converts all 150 values in one call, starting behind the two bytes of the
    // ticket number.
    qFromLittleEndian<qint16>(data + 2, FareRecord::ColumnCount, record.Columns.data());
    return record;
}

std::vector<FareRecord> FareFileReader::ReadRecords() {
    const qint16 count = Count();
    std::vector<FareRecord> records;
    if (count <= 0)
        return records;
    // A count is only a claim: reserve no more records than the bytes left can hold.
    const qint64 left = std::max<qint64>(0, m_device->size() - m_device->pos());
    // A record without a name takes 304 bytes, so a count of 300 with 608 bytes left reserves room
    // for 2.
    records.reserve(size_t(std::min<qint64>(count, left / (2 + FieldBlockSize))));
    for (int k = 0; k < count; ++k)
        records.push_back(ReadRecord());
    return records;
}

FareFileContents ReadFareBytes(const QByteArray& bytes) {
    FareFileReader reader(bytes);
    FareFileContents contents;
    contents.Count = reader.ReadCount();
    contents.Records = reader.ReadRecords();
    return contents;
}

}  // namespace fares
