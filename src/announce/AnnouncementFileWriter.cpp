#include "announce/AnnouncementFileWriter.h"

#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace DataIo {

namespace {

QByteArray encodeText(const TapeEntry& entry, size_t number) {
    const auto refuse = [&](const QString& what) {
        throw Failure(Failure::InvalidPropertyValue,
                      QStringLiteral("%1 番目の案内文に%2があります。").arg(number).arg(what));
    };
    if (entry.Text.contains(QLatin1Char('\n')) || entry.Text.contains(QLatin1Char('\r')))
        refuse(QStringLiteral("改行"));
    const QByteArray bytes = ShiftJis::encode(entry.Text);
    if (ShiftJis::decode(bytes) != entry.Text)
        refuse(QStringLiteral("Shift_JIS で書けない文字"));
    if (!bytes.contains(',') && !bytes.contains('"'))
        return bytes;
    QByteArray quoted = bytes;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

}  // namespace

QByteArray EncodeAnnouncementFile(const std::vector<TapeEntry>& entries) {
    QByteArray bytes;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TapeEntry& entry = entries[i];
        bytes += encodeText(entry, i + 1) + ',' + QByteArray::number(entry.StepFlag) + ',' +
                 QByteArray::number(entry.ChimeFlag) + "\r\n";
    }
    return bytes;
}

}  // namespace DataIo
