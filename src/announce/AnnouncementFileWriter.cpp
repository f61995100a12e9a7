/*
 * Writes entries as CSV lines, in Shift_JIS for the program or in UTF-8 for editing. Both public
 * functions go through encodeEntries, and encodeText checks, encodes and quotes each text; one
 * refused text throws and ends the whole conversion.
 */
#include "announce/AnnouncementFileWriter.h"

#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace announce {

namespace {

enum class Encoding { ShiftJis, Utf8 };

QByteArray encodeText(const TapeEntry& entry, size_t number, Encoding encoding) {
    const auto refuse = [&](const QString& what) {
        throw Failure(
            Failure::InvalidPropertyValue,
            QStringLiteral("%1 番目の案内文に%2があります。").arg(QString::number(number), what));
    };
    // The reader takes the number of lines as the length of the tape, so a text spanning lines
    // would lengthen it.
    if (entry.Text.contains(QLatin1Char('\n')) || entry.Text.contains(QLatin1Char('\r')))
        refuse(QStringLiteral("改行"));
    const QByteArray bytes =
        encoding == Encoding::Utf8 ? entry.Text.toUtf8() : ShiftJis::encode(entry.Text);
    // Decoding the bytes again shows whether a character was lost: if the result differs from the
    // text, it had no exact Shift_JIS form.
    if (encoding == Encoding::ShiftJis && ShiftJis::decode(bytes) != entry.Text)
        refuse(QStringLiteral("Shift_JIS で書けない文字"));
    if (!bytes.contains(',') && !bytes.contains('"'))
        return bytes;
    // A quote inside is doubled, so a,"b" becomes "a,""b""".
    QByteArray quoted = bytes;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

QByteArray encodeEntries(const std::vector<TapeEntry>& entries, Encoding encoding) {
    QByteArray bytes;
    // Failures count entries from 1, hence i + 1.
    for (size_t i = 0; i < entries.size(); ++i) {
        const TapeEntry& entry = entries[i];
        bytes += encodeText(entry, i + 1, encoding) + ',' + QByteArray::number(entry.StepFlag) +
                 ',' + QByteArray::number(entry.ChimeFlag) + "\r\n";
    }
    return bytes;
}

}  // namespace

QByteArray EncodeAnnouncementFile(const std::vector<TapeEntry>& entries) {
    return encodeEntries(entries, Encoding::ShiftJis);
}

QByteArray EncodeAnnouncementCsv(const std::vector<TapeEntry>& entries) {
    return encodeEntries(entries, Encoding::Utf8);
}

}  // namespace announce
