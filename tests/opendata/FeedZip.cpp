/*
 * Packs a feed into a zip archive with libzip, by way of a temporary file, and returns its bytes,
 * or an empty array if a step fails.
 */
#include "FeedZip.h"

#include <zip.h>

#include <QFile>
#include <QTemporaryDir>

QByteArray ZipFeed(const opendata::FeedFiles& files, const QString& folder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("feed.zip"));
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const auto& [name, bytes] : files) {
        // The buffer is not copied: the bytes are read in zip_close, so files must live until
        // then.
        zip_source_t* source =
            zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const QByteArray entry =
            (folder.isEmpty() ? name : folder + QLatin1Char('/') + name).toUtf8();
        if (!source || zip_file_add(archive, entry.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive owns the source only after a successful add.
            zip_source_free(source);
            zip_discard(archive);
            return {};
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
