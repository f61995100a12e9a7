#include "host/CsvReader.h"

#include <csv.h>

#include <algorithm>

namespace Csv {

namespace {

// The most bytes fed to libcsv at once, so a reader that stops is not fed a long line on.
constexpr qsizetype MaxPieceBytes = 64 * 1024;
constexpr size_t FieldBufferStep = 64 * 1024;

struct Feeder {
    RowReader& reader;
    // The line being fed, from 1, and which lines so far hold nothing but their line end.
    int line = 1;
    std::vector<bool> blank{false};
    int lastRowEndLine = 0;
    bool rowOpen = false;
    int rowLine = 0;
    int fieldCount = 0;
    bool stopped = false;
    // The piece being fed ends in a carriage return that no line feed follows: a row it ends
    // is followed by the next on the same line.
    bool loneCarriageReturn = false;

    // A row starts on the first line after the previous row that is not empty, even when its
    // first field is only complete lines later.
    int rowStartLine() const {
        int start = lastRowEndLine + 1;
        while (start < line && blank[size_t(start)])
            ++start;
        return start;
    }

    void field(const char* bytes, size_t length) {
        if (!rowOpen) {
            rowLine = rowStartLine();
            rowOpen = true;
        }
        if (!stopped && !reader.field(fieldCount, QByteArrayView(bytes, qsizetype(length))))
            stopped = true;
        ++fieldCount;
    }

    void endRow() {
        if (rowOpen && !stopped && !reader.endRow(rowLine, fieldCount))
            stopped = true;
        rowOpen = false;
        fieldCount = 0;
        lastRowEndLine = loneCarriageReturn ? line - 1 : line;
    }
};

void onField(void* bytes, size_t length, void* data) {
    static_cast<Feeder*>(data)->field(static_cast<const char*>(bytes), length);
}

void onRowEnd(int, void* data) {
    static_cast<Feeder*>(data)->endRow();
}

// No byte counts as space, so fields keep their spaces as written.
int noSpace(unsigned char) {
    return 0;
}

QString describe(int error) {
    switch (error) {
        case CSV_EPARSE:
            return QStringLiteral("a quote in the middle of a field");
        case CSV_ENOMEM:
        case CSV_ETOOBIG:
            return QStringLiteral("a field too large to read");
        default:
            return QString::fromLatin1(csv_strerror(error));
    }
}

bool isBlankLine(const char* start, qsizetype length) {
    return (length == 1 && start[0] == '\n') ||
           (length == 2 && start[0] == '\r' && start[1] == '\n');
}

// Every row kept whole.
class Collector : public RowReader {
  public:
    explicit Collector(Table& table) : m_table(table) {}

    bool field(int, QByteArrayView bytes) override {
        m_row.fields.append(bytes.toByteArray());
        return true;
    }
    bool endRow(int line, int) override {
        m_row.line = line;
        m_table.rows.push_back(std::move(m_row));
        m_row = Row{};
        return true;
    }

  private:
    Table& m_table;
    Row m_row;
};

}  // namespace

Status Read(const QByteArray& bytes, RowReader& reader) {
    Status status;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        status.errorLine = 1;
        status.error = describe(CSV_ENOMEM);
        return status;
    }
    csv_set_space_func(&parser, noSpace);
    // A field's buffer grows by this much at a time, not by 128 bytes: a field of megabytes
    // is copied a few hundred times rather than tens of thousands of times.
    csv_set_blk_size(&parser, FieldBufferStep);
    Feeder feeder{reader};

    // Fed one line at a time, so every row and every fault knows its line, and a line in
    // pieces that end at its carriage returns, since libcsv ends a row at a lone one too.
    const char* data = bytes.constData();
    qsizetype start = 0;
    bool failed = false;
    while (start < bytes.size() && !feeder.stopped) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        feeder.blank.push_back(isBlankLine(data + start, end - start));
        for (qsizetype piece = start; piece < end && !failed && !feeder.stopped;) {
            const char* pieceLimit = data + std::min(end, piece + MaxPieceBytes);
            const char* carriageReturn = std::find(data + piece, pieceLimit, '\r');
            const qsizetype pieceEnd =
                carriageReturn == pieceLimit ? pieceLimit - data : carriageReturn - data + 1;
            feeder.loneCarriageReturn =
                data[pieceEnd - 1] == '\r' && (pieceEnd == bytes.size() || data[pieceEnd] != '\n');
            const size_t length = size_t(pieceEnd - piece);
            failed = csv_parse(&parser, data + piece, length, onField, onRowEnd, &feeder) != length;
            piece = pieceEnd;
        }
        if (failed)
            break;
        ++feeder.line;
        start = end;
    }
    if (!failed && !feeder.stopped && csv_fini(&parser, onField, onRowEnd, &feeder) != 0) {
        failed = true;
        feeder.line = feeder.rowOpen ? feeder.rowLine : feeder.rowStartLine();
    }
    if (failed) {
        const int error = csv_error(&parser);
        status.errorLine = feeder.line;
        status.error = error == CSV_EPARSE && start >= bytes.size()
                           ? QStringLiteral("a quote left open at the end")
                           : describe(error);
    }
    status.rowLine = feeder.rowLine;
    csv_free(&parser);
    return status;
}

Table Parse(const QByteArray& bytes) {
    Table table;
    Collector collector(table);
    const Status status = Read(bytes, collector);
    table.errorLine = status.errorLine;
    table.error = status.error;
    return table;
}

}  // namespace Csv
