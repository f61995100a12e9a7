/*
 * Reads lists of word readings from CSV, from a user's file or from the program's own resource,
 * and checks each line. Parse cuts the bytes into lines and ParseLine yields a reading or a reason
 * for refusing it, so good lines survive bad ones. The two sources differ in what a third field
 * means, which `suffixColumn` selects.
 */
#include "announce/ReadingDictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>
#include <variant>

#include "host/CsvReader.h"
#include "host/Failure.h"
#include "host/Files.h"

namespace ReadingDictionary {
namespace {

QString BadLine(int line, const QString& reason) {
    return QStringLiteral("%1行目: %2").arg(line).arg(reason);
}

std::optional<QString> DecodeUtf8(const QByteArray& bytes) {
    // Stateless makes a character cut off at the end count as an error instead of being held back
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work on conversion to QString, so this must come before hasError() and
    // must not become `auto`.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// A name's romaji as signs write it: Latin letters with the digits, spaces and marks written
// among them, and at least one letter; macrons and accents are left off, as the English voice
// reads plain letters.
std::optional<QString> PlainRomaji(const QByteArray& field) {
    const std::optional<QString> text = DecodeUtf8(field);
    if (!text)
        return std::nullopt;
    QString plain;
    bool letter = false;
    // Compatibility decomposition splits ō into o and a combining macron, which is skipped below,
    // and turns full-width letters into plain ones.
    for (const QChar c : text->normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const bool latin = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!latin && !c.isDigit() && !QStringView(u" -'.&()").contains(c))
            return std::nullopt;
        letter = letter || latin;
        plain += c;
    }
    plain = plain.simplified();
    // Digits and marks alone, such as "12-3", are no name.
    if (!letter)
        return std::nullopt;
    return plain;
}

// One line of the file: its reading, or why it is bad.
std::variant<KnownReading, QString> ParseLine(const QByteArray& line, bool suffixColumn) {
    const Csv::Table table = Csv::Parse(line);
    if (!table.ok())
        return table.error;
    const QList<QByteArray> fields =
        table.rows.empty() ? QList<QByteArray>() : table.rows[0].fields;
    // This check also keeps the accesses to fields[0] and fields[1] below within range, as an
    // empty table has no fields.
    if (table.rows.size() != 1 || fields.size() < 2 || fields.size() > 3)
        return QStringLiteral("「書き方,かな」の二つの欄がありません");
    const std::optional<QString> written = DecodeUtf8(fields[0]);
    const std::optional<QString> kana = DecodeUtf8(fields[1]);
    if (!written || !kana)
        return QStringLiteral("UTF-8 ではありません");
    KnownReading reading{written->trimmed(), kana->trimmed(), false};
    if (reading.written.isEmpty())
        return QStringLiteral("書き方が空です");
    // IsKana is false for an empty text, so a missing reading is refused here too.
    if (!IsKana(reading.kana))
        return QStringLiteral("読み「%1」がかなではありません").arg(reading.kana);
    if (fields.size() == 3 && suffixColumn) {
        if (fields[2].trimmed() != "suffix")
            return QStringLiteral("三つ目の欄は suffix だけです");
        reading.suffix = true;
    } else if (fields.size() == 3) {
        // The program's own mark is no name: a line copied from its vocabulary stays refused.
        if (fields[2].trimmed() == "suffix")
            return QStringLiteral("三つ目の欄はローマ字です（suffix は使えません）");
        // An empty third field is refused as well, because PlainRomaji wants a letter.
        const std::optional<QString> romaji = PlainRomaji(fields[2]);
        if (!romaji)
            return QStringLiteral("ローマ字「%1」がラテン文字ではありません")
                .arg(QString::fromUtf8(fields[2]).trimmed());
        reading.romaji = *romaji;
    }
    return reading;
}

}  // namespace

bool IsKana(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // Only full-width kana count. The katakana range stops before the middle dot U+30FB, and
        // the long-vowel mark U+30FC is tested by itself.
        const bool hiragana = c >= u'\u3041' && c <= u'\u3096';
        const bool katakana = c >= u'\u30A1' && c <= u'\u30FA';
        if (!hiragana && !katakana && c != u'ー')
            return false;
    }
    return true;
}

ReadingList Parse(const QByteArray& utf8, bool suffixColumn) {
    ReadingList list;
    QByteArray bytes = utf8;
    // Left in place, the mark would hide a # at the start of the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Line by line, so that a line the CSV reader refuses costs that line alone.
    int number = 0;
    // Each line is parsed by itself, so a quoted field cannot run over a line end. Skipped lines
    // are counted too, which keeps the numbers in step with a text editor.
    for (QByteArray line : bytes.split('\n')) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        // A # counts only as the very first character; after a space it is read as data.
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        std::variant<KnownReading, QString> parsed = ParseLine(line, suffixColumn);
        if (auto* reading = std::get_if<KnownReading>(&parsed))
            list.readings.push_back(std::move(*reading));
        else
            list.badLines.push_back(BadLine(number, std::get<QString>(parsed)));
    }
    return list;
}

ReadingList ReadUserFolder(const QString& folder) {
    // QDir name filters ignore letter case unless told otherwise. Files without read permission
    // are filtered out, so they give an empty list and no bad line.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : host::NativePath(folder));
    // Matched without regard to letter case, as the announcement files are.
    const QStringList found = dir.entryList({UserFileName}, QDir::Files | QDir::Readable);
    if (found.isEmpty())
        return {};
    return ReadUserFile(dir.filePath(found.first()));
}

ReadingList ReadUserFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    try {
        // The extra byte tells a file of exactly the limit, which is accepted, from a larger one.
        bytes = host::ReadRegularFile(path, FileSizeLimit + 1);
    } catch (const Failure&) {
        // Reported as a bad line, so a caller gets this problem the same way as a faulty line,
        // though without a line number.
        return {{}, {QStringLiteral("%1 を読めません").arg(name)}};
    }
    if (bytes.size() > FileSizeLimit)
        return {{},
                {QStringLiteral("%1 が %2 バイトより大きいです")
                     .arg(name, QString::number(FileSizeLimit))}};
    return Parse(bytes);
}

const std::vector<KnownReading>& BusVocabulary() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. If the resource does not open, the list stays empty from then on.
    static const std::vector<KnownReading> vocabulary = [] {
        QFile file(QStringLiteral(":/announce/bus-readings.csv"));
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<KnownReading>();
        // Here the third field is the suffix mark; bad lines are dropped.
        return Parse(file.readAll(), true).readings;
    }();
    return vocabulary;
}

}  // namespace ReadingDictionary
