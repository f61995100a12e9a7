// The project's CSV reader, on any bytes.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "host/CsvReader.h"

namespace {

// Every field quoted, so that what the reader gave reads back the same whatever it holds.
QByteArray quotedText(const std::vector<Csv::Row>& rows) {
    QByteArray text;
    for (const Csv::Row& row : rows) {
        for (qsizetype i = 0; i < row.fields.size(); ++i) {
            if (i > 0)
                text += ',';
            text += '"' + QByteArray(row.fields[i]).replace('"', "\"\"") + '"';
        }
        text += '\n';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const Csv::Table table = Csv::Parse(bytes);
    FUZZ_CHECK(table.ok() == table.error.isEmpty());
    const int lines = static_cast<int>(bytes.count('\n')) + 1;
    FUZZ_CHECK(table.errorLine >= 0 && table.errorLine <= lines);
    int previous = 0;
    for (const Csv::Row& row : table.rows) {
        FUZZ_CHECK(!row.fields.isEmpty());
        // Lines are counted at line feeds; rows that a lone carriage return ends share one.
        FUZZ_CHECK(row.line >= previous && row.line <= lines);
        previous = row.line;
    }
    if (!table.ok())
        return 0;

    const Csv::Table again = Csv::Parse(quotedText(table.rows));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.rows.size() == table.rows.size());
    for (size_t k = 0; k < table.rows.size(); ++k)
        FUZZ_CHECK(again.rows[k].fields == table.rows[k].fields);
    return 0;
}
