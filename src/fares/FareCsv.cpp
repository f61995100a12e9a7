#include "fares/FareCsv.h"

#include <limits>

#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace DataIo {

namespace {

constexpr qsizetype MaxNameBytes = std::numeric_limits<qint16>::max();

struct CsvRow {
    int line = 0;
    QStringList cells;
};

QString lineText(int line) {
    return QStringLiteral("line %1: ").arg(line);
}

struct SplitText {
    std::vector<CsvRow> rows;
    // Empty when the whole text was split; otherwise the fault, naming its line.
    QString error;
};

// Splits CSV text into rows of cells, keeping the line each row starts on. A quote opens a
// quoted cell only at the start of a cell and a closed one ends the cell; any other quote, or
// one still open at the end, is a fault, so no name swallows the rows after it.
SplitText splitRows(const QString& text) {
    SplitText split;
    CsvRow row;
    QString cell;
    bool quoted = false;
    bool closedQuote = false;
    bool rowStarted = false;
    bool comment = false;
    int line = 1;
    const auto endCell = [&] {
        row.cells.append(cell);
        cell.clear();
        closedQuote = false;
    };
    const auto endRow = [&] {
        if (rowStarted && !comment) {
            endCell();
            split.rows.push_back(row);
        }
        row = CsvRow{};
        cell.clear();
        closedQuote = false;
        rowStarted = false;
        comment = false;
    };
    const auto fault = [&](const QString& what) {
        split.rows.clear();
        split.error = lineText(line) + what;
        return split;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!rowStarted) {
            rowStarted = true;
            row.line = line;
            comment = c == QLatin1Char('#');
        }
        if (c == QLatin1Char('\n'))
            ++line;
        if (comment) {
            if (c == QLatin1Char('\n'))
                endRow();
            continue;
        }
        if (quoted) {
            if (c != QLatin1Char('"')) {
                cell.append(c);
            } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                cell.append(c);
                ++i;
            } else {
                quoted = false;
                closedQuote = true;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            endCell();
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else if (c == QLatin1Char('\r')) {
            continue;
        } else if (closedQuote) {
            return fault(QStringLiteral("text after the closing quote of a cell"));
        } else if (c == QLatin1Char('"')) {
            if (!cell.isEmpty())
                return fault(QStringLiteral("a quote in the middle of a cell"));
            quoted = true;
        } else {
            cell.append(c);
        }
    }
    if (quoted) {
        line = row.line;
        return fault(QStringLiteral("a quote left open at the end"));
    }
    endRow();
    return split;
}

bool isBlankRow(const QStringList& cells) {
    for (const QString& cell : cells) {
        if (!cell.trimmed().isEmpty())
            return false;
    }
    return true;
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
                              .arg(column)
                              .arg(row.cells[i]));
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
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<FareRecord> records;
    const SplitText split = splitRows(text);
    if (!split.error.isEmpty()) {
        errors.append(split.error);
        return records;
    }
    for (const CsvRow& row : split.rows) {
        if (isBlankRow(row.cells))
            continue;
        FareRecord record;
        if (parseRow(row, record, errors))
            records.push_back(record);
    }
    if (records.empty() && errors.isEmpty())
        errors.append(QStringLiteral("no stops found"));
    if (static_cast<int>(records.size()) > MaxFareCsvStops) {
        errors.append(QStringLiteral("%1 stops: a route holds at most %2")
                          .arg(records.size())
                          .arg(MaxFareCsvStops));
    }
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
    try {
        const FareFileContents contents = ReadFareBytes(hy3);
        if (contents.Count < 0) {
            conversion.Errors.append(
                QStringLiteral("record count %1 is negative").arg(contents.Count));
            return conversion;
        }
        conversion.Bytes = WriteFareCsv(contents.Records);
    } catch (const Failure&) {
        conversion.Errors.append(QStringLiteral("the file ends before its last record"));
    }
    return conversion;
}

}  // namespace DataIo
