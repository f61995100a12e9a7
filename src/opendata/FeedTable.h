#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "opendata/FeedFiles.h"

namespace opendata {

// One row of a feed file, holding only the columns its reader asked for.
class FeedRow {
  public:
    int line() const { return m_line; }
    // The field in `column` (a position `FeedTable::column` gave), empty for column -1.
    QByteArray bytes(int column) const { return field(column).toByteArray(); }
    QString text(int column) const { return QString::fromUtf8(field(column)); }
    // The same bytes without a copy: they last only until the next row is read.
    QByteArray transient(int column) const;

  private:
    friend class FeedTable;
    QByteArrayView field(int column) const;

    int m_line = 0;
    std::string m_text;
    // Where each wanted column's field lies in `m_text`: start and length.
    std::vector<std::pair<size_t, size_t>> m_fields;
};

// One text file of a feed: UTF-8 comma-separated rows (a byte order mark is skipped), the
// first naming the columns. The header is read first; the rows are then read one at a time
// into the columns asked for. Faults name the file and line.
class FeedTable {
  public:
    // The header of the file `name` of `source`, which is read now and held while the table is. A
    // required file that is missing, a header that is not comma-separated text, or one of more
    // columns than the feed format defines for the file throws `Failure`; a missing optional file
    // is an empty table, as is one that holds nothing but white space (`emptyFile()`).
    FeedTable(const FeedSource& source, const QString& name, bool required);
    // The same, where the rows read count against `rowsLeft`: a row past it throws `Failure`.
    FeedTable(const FeedSource& source, const QString& name, bool required, qsizetype& rowsLeft);

    bool present() const { return m_present; }
    // An optional file that is there but holds nothing, not even a header.
    bool emptyFile() const { return m_emptyFile; }

    // The position of column `name` in the rows read; -1 for a missing optional column, while a
    // missing required one throws `Failure`.
    int column(const char* name, bool required = true);

    // Reads every row after the header and hands it to `onRow`. A row that is not
    // comma-separated text, or of other length than the header, throws `Failure`, as does
    // whatever `onRow` throws.
    void read(const std::function<void(const FeedRow&)>& onRow);

    // Throws `Failure` saying `what` is wrong with `row`.
    [[noreturn]] void fail(const FeedRow& row, const QString& what) const;

  private:
    QString m_name;
    bool m_present = false;
    bool m_emptyFile = false;
    QByteArray m_file;
    // The file without its byte order mark.
    QByteArray m_bytes;
    int m_columnCount = 0;
    QHash<QByteArray, int> m_header;
    // For each column of the file, its position in the rows read, or -1 when nobody asked.
    std::vector<int> m_wanted;
    int m_wantedCount = 0;
    qsizetype* m_rowsLeft = nullptr;
};

}  // namespace opendata
