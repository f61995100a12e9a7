#include "opendata/FeedFolder.h"

#include <QDir>
#include <QFile>

#include "host/Failure.h"

namespace OpenData {

FeedFiles ReadFeedFolder(const QString& folder, qsizetype maxFileBytes) {
    const QDir dir(folder);
    if (!dir.exists())
        throw Failure(Failure::PathNotFound, QStringLiteral("no folder %1").arg(folder));
    FeedFiles files;
    for (const QString& name : FeedFileNames()) {
        QFile file(dir.filePath(name));
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(
                Failure::PathFileAccess,
                QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        if (file.size() > maxFileBytes)
            throw Failure(
                Failure::Overflow,
                QStringLiteral("%1 holds more than %2 bytes").arg(name).arg(maxFileBytes));
        // Read one byte past the limit, so a file that grows while read is refused too.
        QByteArray bytes = file.read(maxFileBytes + 1);
        if (bytes.size() > maxFileBytes)
            throw Failure(
                Failure::Overflow,
                QStringLiteral("%1 holds more than %2 bytes").arg(name).arg(maxFileBytes));
        files[name] = std::move(bytes);
    }
    return files;
}

}  // namespace OpenData
