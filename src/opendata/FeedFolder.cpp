#include "opendata/FeedFolder.h"

#include <QDir>
#include <QFile>

#include "host/Failure.h"

namespace opendata {

FeedFolder::FeedFolder(const QString& folder, qsizetype maxFileBytes)
    : m_folder(folder), m_maxFileBytes(maxFileBytes) {
    if (!QDir(folder).exists())
        throw Failure(Failure::PathNotFound, QStringLiteral("no folder %1").arg(folder));
}

std::optional<QByteArray> FeedFolder::read(const QString& name) const {
    QFile file(QDir(m_folder).filePath(name));
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(
            Failure::PathFileAccess,
            QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    const auto tooLarge = [&] {
        return Failure(Failure::Overflow, QStringLiteral("%1 holds more than %2 bytes")
                                              .arg(name, QString::number(m_maxFileBytes)));
    };
    if (file.size() > m_maxFileBytes)
        throw tooLarge();
    // Read one byte past the size, so a file that grows past the limit while read is refused
    // too.
    QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() > m_maxFileBytes)
        throw tooLarge();
    return bytes;
}

FeedFiles ReadFeedFolder(const QString& folder, qsizetype maxFileBytes) {
    const FeedFolder source(folder, maxFileBytes);
    FeedFiles files;
    for (const QString& name : FeedFileNames()) {
        if (std::optional<QByteArray> bytes = source.read(name))
            files[name] = std::move(*bytes);
    }
    return files;
}

}  // namespace opendata
