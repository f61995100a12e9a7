#include "host/CsvReader.h"

#include <csv.h>

#include <algorithm>

namespace Csv {

namespace {

struct Collector {
    Table table;
    Row row;
    // The line being fed, from 1, and which lines so far hold nothing but their line end.
    int line = 1;
    std::vector<bool> blank{false};
    int lastRowEndLine = 0;
    bool rowOpen = false;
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
            row.line = rowStartLine();
            rowOpen = true;
        }
        row.fields.append(QByteArray(bytes, qsizetype(length)));
    }

    void endRow() {
        if (rowOpen)
            table.rows.push_back(std::move(row));
        row = Row{};
        rowOpen = false;
        lastRowEndLine = loneCarriageReturn ? line - 1 : line;
    }
};

void onField(void* bytes, size_t length, void* data) {
    static_cast<Collector*>(data)->field(static_cast<const char*>(bytes), length);
}

void onRowEnd(int, void* data) {
    static_cast<Collector*>(data)->endRow();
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

}  // namespace

Table Parse(const QByteArray& bytes) {
    csv_parser parser;
    Collector collector;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        collector.table.errorLine = 1;
        collector.table.error = describe(CSV_ENOMEM);
        return std::move(collector.table);
    }
    csv_set_space_func(&parser, noSpace);

    // Fed one line at a time, so every row and every fault knows its line, and a line in
    // pieces that end at its carriage returns, since libcsv ends a row at a lone one too.
    qsizetype start = 0;
    bool failed = false;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArray text = bytes.mid(start, end - start);
        collector.blank.push_back(text == "\n" || text == "\r\n");
        for (qsizetype piece = start; piece < end && !failed;) {
            const char* lineEnd = bytes.constData() + end;
            const char* carriageReturn = std::find(bytes.constData() + piece, lineEnd, '\r');
            const qsizetype pieceEnd =
                carriageReturn == lineEnd ? end : carriageReturn - bytes.constData() + 1;
            collector.loneCarriageReturn = bytes[pieceEnd - 1] == '\r' &&
                                           (pieceEnd == bytes.size() || bytes[pieceEnd] != '\n');
            const size_t length = size_t(pieceEnd - piece);
            failed = csv_parse(&parser, bytes.constData() + piece, length, onField, onRowEnd,
                               &collector) != length;
            piece = pieceEnd;
        }
        if (failed)
            break;
        ++collector.line;
        start = end;
    }
    if (!failed && csv_fini(&parser, onField, onRowEnd, &collector) != 0) {
        failed = true;
        collector.line = collector.rowOpen ? collector.row.line : collector.rowStartLine();
    }
    if (failed) {
        const int error = csv_error(&parser);
        collector.table.errorLine = collector.line;
        collector.table.error = error == CSV_EPARSE && start >= bytes.size()
                                    ? QStringLiteral("a quote left open at the end")
                                    : describe(error);
    }
    csv_free(&parser);
    return std::move(collector.table);
}

}  // namespace Csv
