/*
 * Reads feed files from a folder on disk, one per call to `read`, or all known names at once
 * through `ReadFeedFolder`. The folder is checked only on construction; each later read looks at
 * the disk afresh.
 */
#include "opendata/FeedFolder.h"

#include <QDir>
#include <QFileInfo>

#include "host/Failure.h"
#include "host/Files.h"

namespace opendata {

FeedFolder::FeedFolder(const QString& folder, qsizetype maxFileBytes)
    : m_folder(folder), m_maxFileBytes(maxFileBytes) {
    if (!QDir(folder).exists())
        throw Failure(Failure::PathNotFound, QStringLiteral("no folder %1").arg(folder));
}

std::optional<QByteArray> FeedFolder::read(const QString& name) const {
    const QString path = QDir(m_folder).filePath(name);
    // An absent file is no error here and gives nothing, also a link whose target is gone; a file
    // that exists but cannot be read throws below.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QByteArray bytes;
    try {
        // One byte past the limit, so that a larger file is refused, also one that grows
        // while read.
        bytes = host::ReadRegularFile(path, m_maxFileBytes + 1);
    } catch (const Failure&) {
        // Whatever code the reader failed with, callers see this one, with the path and a reason.
        throw Failure(Failure::PathFileAccess,
                      QStringLiteral("cannot read %1: %2").arg(path, host::WhyNotRead(path)));
    }
    if (bytes.size() > m_maxFileBytes)
        throw Failure(Failure::Overflow, QStringLiteral("%1 holds more than %2 bytes")
                                             .arg(name, QString::number(m_maxFileBytes)));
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
