/*
 * Finds a route's announcement file, reads it up to a size limit and decodes it into entries.
 * ReadAnnouncementFile resolves the path and loads the bytes, DecodeAnnouncementFile picks the
 * encoding, and both encodings end in the same decode, which differs only in the function that
 * turns a text field into a QString. Each refusal is a Failure, and ReadAnnouncementFile puts the
 * path in front of its description.
 */
#include "announce/AnnouncementFileReader.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

#include "host/CsvReader.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "host/ShiftJis.h"
#include "host/TextEncoding.h"

namespace announce {

namespace {

// Lines as a line-by-line reading sees them: every line end closes one, and a last line
// without its end counts too.
qint32 countLines(const QByteArray& bytes) {
    // "a\nb" has one line end and an open last line, so 2; "a\n" gives 1 and empty bytes give 0.
    const qsizetype ends = bytes.count('\n');
    const bool openLast = !bytes.isEmpty() && !bytes.endsWith('\n');
    return qint32(ends + (openLast ? 1 : 0));
}

// `name` is the flag's name and `place` its place in the entry, to say which field failed.
qint16 readFlag(const QByteArray& field, int line, const QString& name, int place) {
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    // The field is parsed as an int first, so 40000 parses and is then refused by the range; the
    // cast below loses nothing.
    if (!ok || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max()) {
        throw Failure(Failure::InvalidPropertyValue,
                      QStringLiteral("%1 行目の%2（%3 番目の項目）を -32768 ～ 32767 の整数として"
                                     "読めません。")
                          .arg(line)
                          .arg(name)
                          .arg(place));
    }
    return qint16(value);
}

AnnouncementFile decode(const QByteArray& bytes, QString (*decodeText)(const QByteArray&)) {
    AnnouncementFile file;
    file.lineCount = countLines(bytes);
    if (file.lineCount == 0)
        throw Failure(Failure::InputPastEnd, QStringLiteral("放送データに行がありません。"));
    // The bytes are split before they are decoded. That works for both encodings, as the bytes of
    // a comma, a quote and a line end do not occur inside a multi-byte character of Shift_JIS or
    // UTF-8.
    const Csv::Table table = Csv::Parse(bytes);
    if (!table.ok()) {
        throw Failure(Failure::InvalidPropertyValue,
                      QStringLiteral("%1 行目を読めません: %2")
                          .arg(QString::number(table.errorLine), table.error));
    }

    // Fields run on across lines: an entry is the next three, wherever they stand.
    struct Field {
        // Points into `table`, which must stay alive and unchanged while `fields` is in use.
        const QByteArray* bytes;
        int line;
    };
    std::vector<Field> fields;
    for (const Csv::Row& row : table.rows) {
        for (const QByteArray& field : row.fields)
            fields.push_back({&field, row.line});
    }
    // Seven fields make two entries with one left over. A remainder means there is at least one
    // field, so back() is valid.
    if (fields.size() % 3 != 0) {
        throw Failure(
            Failure::InputPastEnd,
            QStringLiteral("%1 行目の案内文に項目が足りません。").arg(fields.back().line));
    }
    // The line count is the length of the tape, so every entry must fit in it: "a,1,1,b,1,1" on a
    // single line is two entries for one line and is refused.
    if (fields.size() / 3 > size_t(file.lineCount))
        throw Failure(Failure::IndexOutOfRange,
                      QStringLiteral("放送データの案内文が行より多いです。"));
    file.entries.reserve(fields.size() / 3);
    for (size_t i = 0; i < fields.size(); i += 3) {
        TapeEntry entry;
        entry.Text = decodeText(*fields[i].bytes);
        // The size counts UTF-16 units after decoding, not bytes of the file; exactly
        // EntryTextLimit still passes.
        if (entry.Text.size() > EntryTextLimit) {
            throw Failure(Failure::InvalidPropertyValue,
                          QStringLiteral("%1 行目の案内文が %2 文字より長いです。")
                              .arg(fields[i].line)
                              .arg(EntryTextLimit));
        }
        entry.StepFlag =
            readFlag(*fields[i + 1].bytes, fields[i + 1].line, QStringLiteral("ステップフラグ"), 2);
        entry.ChimeFlag =
            readFlag(*fields[i + 2].bytes, fields[i + 2].line, QStringLiteral("チャイムフラグ"), 3);
        file.entries.push_back(std::move(entry));
    }
    return file;
}

QString fromUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

}  // namespace

AnnouncementFile DecodeAnnouncementFile(const QByteArray& bytes) {
    // UTF-8 is tested first, so a user's edited CSV can be read in place of a Shift_JIS file.
    if (TextEncoding::IsUtf8(bytes))
        return DecodeAnnouncementCsv(bytes);
    return decode(bytes, ShiftJis::decode);
}

AnnouncementFile DecodeAnnouncementCsv(const QByteArray& utf8) {
    // The mark goes before parsing; left in, it would stand ahead of a quote that opens the first
    // field.
    return decode(TextEncoding::WithoutByteOrderMark(utf8), fromUtf8);
}

QString AnnouncementFilePath(const QString& folder, const QString& route) {
    const QString path = host::NativePath(folder + route + QStringLiteral("tp.csv"));
    // The exact name wins, and the folder is listed only when that fails, as on a file system that
    // tells letter case apart.
    if (QFileInfo(path).isFile())
        return path;
    const QFileInfo info(path);
    const QDir directory = info.dir();
    const QString name = info.fileName();
    for (const QString& candidate : directory.entryList(QDir::Files | QDir::Hidden)) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return directory.filePath(candidate);
    }
    // With no match the expected path is returned as it is, so that the failed read can name it.
    return path;
}

namespace {

AnnouncementFile readAnnouncementFile(const QString& path) {
    // Read one byte past the limit, so a file that grows while read is refused too.
    const QByteArray bytes = host::ReadRegularFile(path, AnnouncementFileSizeLimit + 1);
    if (bytes.size() > AnnouncementFileSizeLimit)
        throw Failure(Failure::Overflow, QStringLiteral("放送データが大きすぎます。"));
    return DecodeAnnouncementFile(bytes);
}

}  // namespace

AnnouncementFile ReadAnnouncementFile(const QString& folder, const QString& route) {
    // Resolved outside the try block because the handler needs the path for its message.
    const QString path = AnnouncementFilePath(folder, route);
    try {
        return readAnnouncementFile(path);
    } catch (const Failure& failure) {
        // The tape fails silently: its description is all that says which file and why.
        throw Failure(failure.code(), QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                                   failure.description()));
    }
}

}  // namespace announce
