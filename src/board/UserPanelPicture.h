#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// User panel pictures: BMP, GIF, JPEG or PNG files the operator chooses for a backlight state.
namespace UserPanelPicture {

// Larger files and pictures are refused, so a hostile file cannot make the program allocate
// without bound; both are far beyond any panel for a 596 x 244 board.
constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
constexpr int MaxSide = 8192;
constexpr int MaxPixels = 4096 * 4096;
constexpr int AllocationLimitMegabytes = MaxPixels * 4 / (1024 * 1024);

// The kinds of picture a panel may be, by MIME type: BMP, GIF, JPEG and PNG, told by their
// content whatever the file's name.
inline const QStringList MimeTypes = {QStringLiteral("image/bmp"), QStringLiteral("image/gif"),
                                      QStringLiteral("image/jpeg"), QStringLiteral("image/png")};

// The file name patterns the desktop knows for `mimeType`: "*.jpg", "*.jpeg", "*.jpe".
QStringList FilePatterns(const QString& mimeType);

// The picture the bytes hold. Anything that is not a whole picture of one of the four
// formats within the bounds above fails with Failure::InvalidPicture (481).
QImage Decode(const QByteArray& bytes);

// Reads and decodes the file: a file that cannot be found fails with FileNotFound (53), a
// folder, device or FIFO, or a file that cannot be opened, with PathFileAccess (75), a read
// error with DeviceIo (57).
QImage Read(const QString& path);

}  // namespace UserPanelPicture
