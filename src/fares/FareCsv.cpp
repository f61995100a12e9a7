#include "fares/FareCsv.h"

#include <limits>
#include <optional>

#include "fares/FareFileCheck.h"
#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "fares/RouteRules.h"
#include "host/CsvReader.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace DataIo {

namespace {

constexpr qsizetype MaxNameBytes = std::numeric_limits<qint16>::max();

struct CsvRow {
    int line = 0;
    QStringList cells;
};

// The text as the CSV reader takes it: without a leading byte order mark, and with every
// comment line emptied (its line end kept, so rows keep their line numbers).
QByteArray withoutComments(const QByteArray& utf8) {
    QByteArray text = utf8.startsWith("\xEF\xBB\xBF") ? utf8.mid(3) : utf8;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (text[start] == '#') {
            text.remove(start, end - start);
            end = start;
        }
        start = end + 1;
    }
    return text;
}

// The rows of the CSV text, or an error naming the line of the first fault: a quote in the
// middle of a cell, a quote left open, a line break inside a cell.
std::optional<Csv::Table> splitRows(const QByteArray& utf8, QStringList& errors) {
    Csv::Table table = Csv::Parse(withoutComments(utf8));
    if (!table.ok()) {
        errors.append(
            QStringLiteral("line %1: %2").arg(QString::number(table.errorLine), table.error));
        return std::nullopt;
    }
    for (const Csv::Row& row : table.rows) {
        for (const QByteArray& field : row.fields) {
            if (field.contains('\n') || field.contains('\r')) {
                errors.append(QStringLiteral("line %1: a line break inside a cell").arg(row.line));
                return std::nullopt;
            }
        }
    }
    return table;
}

// One row's cells as text; made one row at a time, so that a large file is held once.
CsvRow cellsOf(const Csv::Row& row) {
    CsvRow cells{row.line, {}};
    cells.cells.reserve(row.fields.size());
    for (const QByteArray& field : row.fields)
        cells.cells.append(QString::fromUtf8(field));
    return cells;
}

bool isBlankRow(const QStringList& cells) {
    for (const QString& cell : cells) {
        if (!cell.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString lineText(int line) {
    return QStringLiteral("line %1: ").arg(line);
}

// A number cell: empty is 0, otherwise a whole number in the signed 16-bit range.
bool parseNumber(const QString& cell, qint16& value) {
    const QString text = cell.trimmed();
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < std::numeric_limits<qint16>::min() ||
        number > std::numeric_limits<qint16>::max()) {
        return false;
    }
    value = static_cast<qint16>(number);
    return true;
}

// Reads one row into `record`; returns false after adding its errors.
bool parseRow(const CsvRow& row, FareRecord& record, QStringList& errors) {
    const qsizetype before = errors.size();
    record.StopName = row.cells[0];
    const QByteArray name = ShiftJis::encode(record.StopName);
    if (ShiftJis::decode(name) != record.StopName) {
        errors.append(lineText(row.line) +
                      QStringLiteral("stop name \"%1\" has characters that Shift_JIS cannot hold")
                          .arg(record.StopName));
    } else if (name.size() > MaxNameBytes) {
        errors.append(lineText(row.line) +
                      QStringLiteral("stop name is longer than %1 bytes").arg(MaxNameBytes));
    }
    if (row.cells.size() >= 2 && !parseNumber(row.cells[1], record.TicketNumber)) {
        errors.append(lineText(row.line) +
                      QStringLiteral("ticket number \"%1\" is not a whole number from -32768 "
                                     "to 32767")
                          .arg(row.cells[1]));
    }
    for (qsizetype i = 2; i < row.cells.size(); ++i) {
        const int column = static_cast<int>(i - 1);
        if (column > FareRecord::ColumnCount) {
            if (!row.cells[i].trimmed().isEmpty()) {
                errors.append(
                    lineText(row.line) +
                    QStringLiteral("more than %1 data columns").arg(FareRecord::ColumnCount));
                break;
            }
            continue;
        }
        if (!parseNumber(row.cells[i], record.Columns[static_cast<size_t>(column - 1)])) {
            errors.append(lineText(row.line) +
                          QStringLiteral("column %1 \"%2\" is not a whole number from -32768 "
                                         "to 32767")
                              .arg(QString::number(column), row.cells[i]));
        }
    }
    return errors.size() == before;
}

// A name cell is quoted when plain writing would change what is read back.
QString csvName(const QString& name) {
    const bool needsQuotes = name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('"')) ||
                             name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')) ||
                             name.startsWith(QLatin1Char('#')) || name.trimmed().isEmpty();
    if (!needsQuotes)
        return name;
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

std::vector<FareRecord> ParseFareCsv(const QByteArray& utf8, QStringList& errors) {
    std::vector<FareRecord> records;
    const qsizetype errorsBefore = errors.size();
    const std::optional<Csv::Table> table = splitRows(utf8, errors);
    if (!table)
        return records;
    for (const Csv::Row& fields : table->rows) {
        const CsvRow row = cellsOf(fields);
        if (isBlankRow(row.cells))
            continue;
        FareRecord record;
        if (parseRow(row, record, errors))
            records.push_back(record);
    }
    // A bad row may hide a stop; a count beyond the table stays too many whatever it hides.
    const int count = int(records.size());
    const QString fault = StopCountFault(count);
    if (!fault.isEmpty() && (errors.size() == errorsBefore || count > MaxFareCsvStops))
        errors.append(fault);
    return records;
}

QByteArray WriteFareCsv(const std::vector<FareRecord>& records) {
    QString text =
        QStringLiteral("# stop name,ticket number,data columns 1 to 150 (missing columns are 0)\n");
    for (const FareRecord& record : records) {
        text += csvName(record.StopName);
        text += QLatin1Char(',') + QString::number(record.TicketNumber);
        qsizetype used = record.Columns.size();
        while (used > 0 && record.Columns[static_cast<size_t>(used - 1)] == 0)
            --used;
        for (qsizetype i = 0; i < used; ++i) {
            text += QLatin1Char(',') + QString::number(record.Columns[static_cast<size_t>(i)]);
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

FareConversion ConvertCsvToFareFile(const QByteArray& utf8) {
    FareConversion conversion;
    const std::vector<FareRecord> records = ParseFareCsv(utf8, conversion.Errors);
    if (conversion.ok())
        conversion.Bytes = EncodeFareFile(records);
    return conversion;
}

FareConversion ConvertFareFileToCsv(const QByteArray& hy3) {
    FareConversion conversion;
    std::vector<FareRecord> records;
    try {
        FareFileReader reader(hy3);
        const qint16 count = reader.ReadCount();
        // What to-hy3 would refuse is not written: the CSV could not come back.
        if (const QString fault = StopCountFault(count); !fault.isEmpty()) {
            conversion.Errors.append(fault);
            return conversion;
        }
        records.reserve(size_t(count));
        for (int k = 1; k <= count; ++k) {
            QByteArray name;
            FareRecord record = reader.ReadRecord(&name);
            const QString which =
                QStringLiteral("record %1 (%2): ").arg(QString::number(k), ShownStopName(name));
            if (name.size() > MaxNameBytes) {
                conversion.Errors.append(which + QStringLiteral("name of %1 bytes, more than %2")
                                                     .arg(name.size())
                                                     .arg(MaxNameBytes));
            }
            if (name.contains('\n') || name.contains('\r'))
                conversion.Errors.append(which + QStringLiteral("a line break in the name"));
            if (!ShiftJis::isShiftJis(name)) {
                conversion.Warnings.append(
                    which + QStringLiteral("bytes that are not Shift_JIS were written as ・"));
            }
            records.push_back(std::move(record));
        }
    } catch (const Failure&) {
        conversion.Errors.append(QStringLiteral("the file ends before its last record"));
        return conversion;
    }
    if (conversion.ok())
        conversion.Bytes = WriteFareCsv(records);
    return conversion;
}

}  // namespace DataIo
