#include "host/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "host/Failure.h"

namespace host {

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

QByteArray ReadRegularFile(const QString& path, qint64 limit) {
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
        throw Failure(Failure::PathFileAccess);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw Failure(Failure::PathFileAccess);
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw Failure(Failure::PathFileAccess);
    }
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        throw Failure(Failure::DeviceIo);
    return bytes;
}

void RequireRegularFileOrNothing(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw Failure(Failure::PathFileAccess);
}

}  // namespace host
