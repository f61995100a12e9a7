#include "fares/FareCsv.h"

#include <algorithm>
#include <limits>

#include "fares/FareFileCheck.h"
#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "fares/RouteRules.h"
#include "host/CsvReader.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace fares {

namespace {

constexpr qsizetype MaxNameBytes = std::numeric_limits<qint16>::max();

// The text as the CSV reader takes it: without a leading byte order mark, and with every
// comment line emptied (its line end kept, so rows keep their line numbers). Text without a
// comment line is not copied; one with them is copied once.
QByteArray withoutComments(const QByteArray& utf8) {
    const qsizetype markSize = utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArrayView text = QByteArrayView(utf8).sliced(markSize);
    QByteArray kept;
    qsizetype copied = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (text[start] == '#') {
            if (kept.isNull())
                kept.reserve(text.size());
            kept.append(text.sliced(copied, start - copied));
            copied = end;
        }
        start = end + 1;
    }
    if (kept.isNull())
        return QByteArray::fromRawData(utf8.constData() + markSize, text.size());
    kept.append(text.sliced(copied));
    return kept;
}

QString lineText(int line) {
    return QStringLiteral("line %1: ").arg(line);
}

// A cell as an error quotes it: a cell longer than ShownCellLength characters is cut there
// (never inside a surrogate pair), followed by "…" and its length in bytes.
QString shownCell(const QString& cell, QByteArrayView bytes) {
    if (cell.size() <= ShownCellLength)
        return cell;
    const qsizetype shown = ShownCellLength + (cell[ShownCellLength - 1].isHighSurrogate() ? 1 : 0);
    if (shown == cell.size())
        return cell;
    return cell.first(shown) + QStringLiteral("… (%1 bytes)").arg(bytes.size());
}

bool isBlank(const QString& cell) {
    return std::all_of(cell.begin(), cell.end(), [](QChar c) { return c.isSpace(); });
}

// The Shift_JIS bytes of a name, or -1 when it has characters that Shift_JIS cannot hold.
// Converted a piece at a time, so that a long name is not copied whole twice over: the code
// page keeps no state from one character to the next.
qsizetype shiftJisSize(const QString& name) {
    constexpr qsizetype PieceLength = 64 * 1024;
    qsizetype size = 0;
    for (qsizetype start = 0; start < name.size();) {
        qsizetype length = std::min(PieceLength, name.size() - start);
        if (start + length < name.size() && name[start + length - 1].isHighSurrogate())
            ++length;
        const QString piece = name.sliced(start, length);
        const QByteArray bytes = ShiftJis::encode(piece);
        if (ShiftJis::decode(bytes) != piece)
            return -1;
        size += bytes.size();
        start += length;
    }
    return size;
}

// A number cell: empty is 0, otherwise a whole number in the signed 16-bit range.
bool parseNumber(const QString& cell, qint16& value) {
    const QStringView text = QStringView(cell).trimmed();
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

// Reads the rows as the CSV reader hands them on, one at a time, into the records and the
// errors that ParseFareCsv gives: only the row being read is held, beside the first 301
// records and the first MaxFareCsvErrors errors.
class FareRowReader : public Csv::RowReader {
  public:
    bool field(int column, QByteArrayView bytes) override {
        if (bytes.contains('\n') || bytes.contains('\r'))
            m_rowHasLineBreak = true;
        if (m_lineBreakLine > 0 || m_rowDone)
            return true;
        const QString cell = QString::fromUtf8(bytes);
        const bool blank = isBlank(cell);
        m_rowBlank = m_rowBlank && blank;
        if (column == 0) {
            readName(cell, bytes);
        } else if (column == 1) {
            if (!parseNumber(cell, m_record.TicketNumber))
                rowError([&] {
                    return QStringLiteral(
                               "ticket number \"%1\" is not a whole number from -32768 to 32767")
                        .arg(shownCell(cell, bytes));
                });
        } else if (column <= FareRecord::ColumnCount + 1) {
            if (!parseNumber(cell, m_record.Columns[size_t(column - 2)]))
                rowError([&] {
                    return QStringLiteral(
                               "column %1 \"%2\" is not a whole number from -32768 to 32767")
                        .arg(QString::number(column - 1), shownCell(cell, bytes));
                });
        } else if (!blank) {
            rowError([] {
                return QStringLiteral("more than %1 data columns").arg(FareRecord::ColumnCount);
            });
            m_rowDone = true;
        }
        return true;
    }

    bool endRow(int line, int) override {
        if (m_rowHasLineBreak && m_lineBreakLine == 0)
            m_lineBreakLine = line;
        if (m_lineBreakLine == 0 && !m_rowBlank) {
            if (m_rowErrorCount == 0) {
                if (m_stopCount < MaxFareCsvStops)
                    m_records.push_back(std::move(m_record));
                ++m_stopCount;
            }
            for (const QString& error : m_rowErrors)
                m_errors.append(lineText(line) + error);
            m_unshownErrors += m_rowErrorCount - m_rowErrors.size();
        }
        m_record = FareRecord{};
        m_rowErrors.clear();
        m_rowErrorCount = 0;
        m_rowBlank = true;
        m_rowDone = false;
        m_rowHasLineBreak = false;
        return true;
    }

    // The rows' outcome, added to `errors`, once the whole text is read.
    std::vector<FareRecord> finish(const Csv::Status& status, QStringList& errors) {
        if (!status.ok()) {
            errors.append(lineText(status.errorLine) + status.error);
            return {};
        }
        if (m_lineBreakLine > 0) {
            errors.append(lineText(m_lineBreakLine) + QStringLiteral("a line break inside a cell"));
            return {};
        }
        errors.append(m_errors);
        if (m_unshownErrors > 0)
            errors.append(QStringLiteral("%1 more errors are not shown").arg(m_unshownErrors));
        // A bad row may hide a stop; a count beyond the table stays too many whatever it hides.
        const QString fault = StopCountFault(m_stopCount);
        if (!fault.isEmpty() && (m_errors.isEmpty() || m_stopCount > MaxFareCsvStops))
            errors.append(fault);
        return std::move(m_records);
    }

  private:
    void readName(const QString& name, QByteArrayView bytes) {
        m_record.StopName = name;
        const qsizetype size = shiftJisSize(name);
        if (size < 0) {
            rowError([&] {
                return QStringLiteral("stop name \"%1\" has characters that Shift_JIS cannot hold")
                    .arg(shownCell(name, bytes));
            });
        } else if (size > MaxNameBytes) {
            rowError([] {
                return QStringLiteral("stop name is longer than %1 bytes").arg(MaxNameBytes);
            });
        }
    }

    // An error of the row being read, without its line: made only while there is room for it
    // among the errors shown, counted always.
    template <typename Message>
    void rowError(const Message& message) {
        ++m_rowErrorCount;
        if (m_errors.size() + m_rowErrors.size() < MaxFareCsvErrors)
            m_rowErrors.append(message());
    }

    std::vector<FareRecord> m_records;
    int m_stopCount = 0;
    QStringList m_errors;
    qint64 m_unshownErrors = 0;
    // The line of the first row with a line break inside a cell, 0 while there is none.
    int m_lineBreakLine = 0;

    // The row being read.
    FareRecord m_record;
    QStringList m_rowErrors;
    qsizetype m_rowErrorCount = 0;
    bool m_rowBlank = true;
    // Its cells after "more than 150 data columns" are not looked at.
    bool m_rowDone = false;
    bool m_rowHasLineBreak = false;
};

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
    FareRowReader rows;
    const Csv::Status status = Csv::Read(withoutComments(utf8), rows);
    return rows.finish(status, errors);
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

}  // namespace fares
