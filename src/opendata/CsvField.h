#pragma once

#include <QString>

namespace opendata {

// `text` as a field of the CSV files the import writes: quoted where it holds a comma, a quote
// or a line break.
QString CsvField(QString text);

}  // namespace opendata
