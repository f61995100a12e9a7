#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <vector>

// Comma-separated text as the files users make hold it, read with libcsv. Fields stay bytes:
// each reader decodes them with the codec of its own format.
//
// A quote opens a quoted field only at the start of a field, a doubled quote inside it stands
// for one, and a quoted field may hold commas and line breaks; a quote in the middle of an
// unquoted field, or one still open at the end, is a fault. Lines end in CR LF or LF alone; a
// lone CR ends a row too, and the next row counts as on the same line. Empty lines make no
// row; spaces around fields are kept.
namespace Csv {

// Takes the rows of a text as they are read, one field at a time, so a reader keeps only what
// it wants of them.
class RowReader {
  public:
    virtual ~RowReader() = default;
    // Field `column` (from 0) of the row being read; `bytes` last only for the call. False
    // stops the reading.
    virtual bool field(int column, QByteArrayView bytes) = 0;
    // The end of a row of `fieldCount` fields that starts on `line` (from 1). False stops the
    // reading.
    virtual bool endRow(int line, int fieldCount) = 0;
};

struct Status {
    // 0 when the text was read to its end or a reader stopped it; otherwise the line of the
    // first fault and what it was.
    int errorLine = 0;
    QString error;
    // The line of the row last read, or being read where the reader stopped in its middle.
    int rowLine = 0;

    bool ok() const { return errorLine == 0; }
};

// Hands the rows of `bytes` to `reader` until its end, a fault or the reader stops.
Status Read(const QByteArray& bytes, RowReader& reader);

struct Row {
    // The line the row starts on, from 1.
    int line = 0;
    QList<QByteArray> fields;
};

struct Table {
    std::vector<Row> rows;
    // 0 when the whole text was read; otherwise the line of the first fault and what it was.
    int errorLine = 0;
    QString error;

    bool ok() const { return errorLine == 0; }
};

// Every row of `bytes`, for texts small enough to hold whole.
Table Parse(const QByteArray& bytes);

}  // namespace Csv
