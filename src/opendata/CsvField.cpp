/*
 * Quotes a field only where it must, doubling the quotes inside: a"b becomes "a""b", and plain
 * text stays as it is.
 */
#include "opendata/CsvField.h"

namespace opendata {

QString CsvField(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace opendata
