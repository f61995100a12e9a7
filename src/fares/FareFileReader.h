#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "fares/FareRecord.h"

class QIODevice;

namespace fares {

// The description of the failure raised when a fare data file ends before its last record.
QString TruncatedFareDataDescription();

// Reads a fare data file (.hy3) in the two steps the route set takes: first the record
// count, so that the caller can check it, then the records. It never touches the fare table.
//
// Layout, all integers little-endian, no header and no padding:
//   signed 16-bit record count N, then N records back to back, each
//   16-bit name length L, L bytes of Shift_JIS name, signed 16-bit ticket number,
//   150 signed 16-bit columns (304 + L bytes).
//
// A file that ends before its N records are complete fails with Failure::InputPastEnd (62)
// and TruncatedFareDataDescription(): a half-read route would show fares nobody wrote, so it
// is refused rather than padded. Nothing beyond the end is ever read.
// L is read as unsigned: a length above 32767 is taken as 32768 .. 65535 bytes rather than
// as a negative length that would lose the place of every following record.
class FareFileReader {
  public:
    // Opens `path` ("\" or "/" between folders) with host::OpenRegularFile. A missing path,
    // a folder, a device or a FIFO fails with FileNotFound, without waiting; a file that cannot
    // be opened with PathFileAccess. Nothing is read past what the records say.
    explicit FareFileReader(const QString& path);
    // Reads a file image held in memory.
    explicit FareFileReader(const QByteArray& bytes);
    ~FareFileReader();
    FareFileReader(const FareFileReader&) = delete;
    FareFileReader& operator=(const FareFileReader&) = delete;

    // The signed 16-bit record count N at the start of the file.
    qint16 ReadCount();
    // The count, read first when it was not read yet.
    qint16 Count();
    // The next record; its name's bytes as stored go to `nameBytes` when given.
    FareRecord ReadRecord(QByteArray* nameBytes = nullptr);
    // The N records after the count (reading the count first if it was not read); none
    // when N is 0 or negative.
    std::vector<FareRecord> ReadRecords();
    // The number of bytes read so far.
    qint64 Position() const;
    // The size of the whole file in bytes.
    qint64 Size() const;
    // Closes the file; the destructor closes it too.
    void Close();

  private:
    QByteArray readExactly(qint64 size);

    std::unique_ptr<QIODevice> m_device;
    bool m_countRead = false;
    qint16 m_count = 0;
};

// The count and the records of a whole file, as the reader returns them.
struct FareFileContents {
    qint16 Count = 0;
    std::vector<FareRecord> Records;
};

// Reads a whole file image; fails as FareFileReader does.
FareFileContents ReadFareBytes(const QByteArray& bytes);

}  // namespace fares
