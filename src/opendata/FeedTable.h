#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "host/CsvReader.h"
#include "opendata/FeedFiles.h"

namespace OpenData {

// One text file of a feed: UTF-8 comma-separated rows (a byte order mark is skipped), the
// first naming the columns. Fields are found by column name; faults name the file and line.
class FeedTable {
  public:
    // The file `name` of `files`. A required file that is missing, or a file that is not
    // comma-separated text or has a row of other length than its header, throws `Failure`; a
    // missing optional file is an empty table.
    static FeedTable Read(const FeedFiles& files, const QString& name, bool required);

    bool present() const { return m_present; }
    qsizetype rowCount() const { return qsizetype(m_rows.size()); }

    // The position of column `name`; -1 for a missing optional column, while a missing
    // required one throws `Failure`.
    int column(const char* name, bool required = true) const;

    // The field of `row` in `column`, empty for column -1.
    QByteArray bytes(qsizetype row, int column) const;
    QString text(qsizetype row, int column) const { return QString::fromUtf8(bytes(row, column)); }

    // Throws `Failure` saying `what` is wrong with `row`.
    [[noreturn]] void fail(qsizetype row, const QString& what) const;

  private:
    QString m_name;
    bool m_present = false;
    std::vector<Csv::Row> m_rows;
    QHash<QByteArray, int> m_columns;
};

}  // namespace OpenData
