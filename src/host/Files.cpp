#include "host/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "host/Failure.h"

namespace host {

namespace {

// A read takes the file a piece at a time, so that memory follows what the file holds.
constexpr qint64 ReadPieceBytes = 1024 * 1024;

}  // namespace

QString NativePath(const QString& path) {
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::fromNativeSeparators(native);
}

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(NativePath(path));
    return info.exists() && info.isFile();
}

std::unique_ptr<QFile> OpenRegularFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw Failure(Failure::FileNotFound);
    if (!info.isFile())
        throw Failure(Failure::PathFileAccess);
    // What is there may change after the look above: the open does not wait, and the kind
    // is checked again on what was opened.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        throw Failure(errno == ENOENT ? Failure::FileNotFound : Failure::PathFileAccess);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw Failure(Failure::PathFileAccess);
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw Failure(Failure::PathFileAccess);
    }
    return file;
}

QByteArray ReadRegularFile(const QString& path, qint64 limit) {
    const std::unique_ptr<QFile> file = OpenRegularFile(path);
    QByteArray bytes;
    // Room for what the file holds now and one byte to see it grow, never past the limit: a
    // large limit costs nothing for a small file.
    bytes.reserve(qsizetype(std::clamp<qint64>(file->size() + 1, 0, std::max<qint64>(limit, 0))));
    while (bytes.size() < limit) {
        const QByteArray piece = file->read(std::min<qint64>(limit - bytes.size(), ReadPieceBytes));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (file->error() != QFileDevice::NoError)
        throw Failure(Failure::DeviceIo);
    return bytes;
}

QString WhyNotRead(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    if (!info.isReadable())
        return QStringLiteral("permission denied");
    return QStringLiteral("read error");
}

void RequireRegularFileOrNothing(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw Failure(Failure::PathFileAccess);
}

}  // namespace host
