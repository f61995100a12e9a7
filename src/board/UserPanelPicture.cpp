#include "board/UserPanelPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeDatabase>

#include "host/Failure.h"
#include "host/Files.h"

namespace UserPanelPicture {

namespace {

// Goes by way of MIME types because one type can have several Qt format names, such as jpg and
// jpeg. The empty format of unrecognised bytes matches none.
bool isPanelFormat(const QByteArray& format) {
    for (const QString& mimeType : MimeTypes) {
        if (QImageReader::imageFormatsForMimeType(mimeType.toLatin1()).contains(format))
            return true;
    }
    return false;
}

[[noreturn]] void refuse(const QString& why) {
    throw Failure(Failure::InvalidPicture, why);
}

[[noreturn]] void refuseTheSize() {
    refuse(QStringLiteral("画像が大きすぎます (縦横 %1 画素、計 %2 画素まで)")
               .arg(MaxSide)
               .arg(MaxPixels));
}

[[noreturn]] void refuseTheFileSize() {
    refuse(QStringLiteral("ファイルが大きすぎます (%1 バイトまで)").arg(MaxFileBytes));
}

// The area matters even with both sides in range: 8192 x 2048 just fits, 8192 x 2049 does not. An
// invalid size, as the reader gives when it cannot tell, is out of bounds too.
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
        refuseTheFileSize();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The limit comes to 64 MB, the largest allowed picture at 4 bytes a pixel; beyond it read()
    // returns a null image.
    reader.setAllocationLimit(AllocationLimitMegabytes);
    if (!isPanelFormat(reader.format()))
        refuse(QStringLiteral("BMP、GIF、JPEG、PNG のどの画像でもありません"));
    if (!withinBounds(reader.size()))
        refuseTheSize();
    // What a header announces is not always what the picture decodes to (a GIF's screen may be
    // wider than its frame says), so the decoded picture is held to the same bounds.
    QImage picture = reader.read();
    if (picture.isNull())
        refuse(QStringLiteral("画像を読み切れません: %1").arg(reader.errorString()));
    if (!withinBounds(picture.size()))
        refuseTheSize();
    return picture;
}

QImage Read(const QString& path) {
    // One byte past the limit: Decode refuses a larger file by its size.
    return Decode(host::ReadRegularFile(path, MaxFileBytes + 1));
}

}  // namespace UserPanelPicture
