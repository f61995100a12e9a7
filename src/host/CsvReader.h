#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// Comma-separated text as the files users make hold it, read with libcsv. Fields stay bytes:
// each reader decodes them with the codec of its own format.
namespace Csv {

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

// Reads every row of `bytes`. A quote opens a quoted field only at the start of a field, a
// doubled quote inside it stands for one, and a quoted field may hold commas and line breaks;
// a quote in the middle of an unquoted field, or one still open at the end, is a fault.
// Lines end in CR LF or LF alone; a lone CR ends a row too, and the next row counts as on the
// same line. Empty lines make no row; spaces around fields are kept.
Table Parse(const QByteArray& bytes);

}  // namespace Csv
