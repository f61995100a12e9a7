#include "board/UserPanelPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>

#include "host/Failure.h"

namespace UserPanelPicture {

namespace {

bool isPanelFormat(const QByteArray& format) {
    for (const QString& mimeType : MimeTypes) {
        if (QImageReader::imageFormatsForMimeType(mimeType.toLatin1()).contains(format))
            return true;
    }
    return false;
}

bool withinBounds(const QSize& size) {
    return size.isValid() && size.width() <= MaxSide && size.height() <= MaxSide &&
           qint64(size.width()) * size.height() <= MaxPixels;
}

}  // namespace

QStringList FilePatterns(const QString& mimeType) {
    QStringList patterns;
    for (const QString& suffix : QMimeDatabase().mimeTypeForName(mimeType).suffixes())
        patterns << QStringLiteral("*.") + suffix;
    return patterns;
}

QImage Decode(const QByteArray& bytes) {
    if (bytes.size() > MaxFileBytes)
        throw Failure(Failure::InvalidPicture);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(AllocationLimitMegabytes);
    if (!isPanelFormat(reader.format()))
        throw Failure(Failure::InvalidPicture);
    if (!withinBounds(reader.size()))
        throw Failure(Failure::InvalidPicture);
    // What a header announces is not always what the picture decodes to (a GIF's screen may be
    // wider than its frame says), so the decoded picture is held to the same bounds.
    QImage picture = reader.read();
    if (picture.isNull() || !withinBounds(picture.size()))
        throw Failure(Failure::InvalidPicture);
    return picture;
}

QImage Read(const QString& path) {
    QFile file(path);
    if (!file.exists())
        throw Failure(Failure::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(Failure::PathFileAccess);
    if (file.size() > MaxFileBytes)
        throw Failure(Failure::InvalidPicture);
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw Failure(Failure::DeviceIo);
    return Decode(bytes);
}

}  // namespace UserPanelPicture
