#include "host/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace host {
namespace {

// What the system said (an errno value), for a message's details.
QString systemReason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return QStringLiteral("アクセスが許可されていません");
        case ELOOP:
            return QStringLiteral("シンボリックリンクが循環しています");
        case ENOENT:
            return QStringLiteral("ファイルまたはフォルダがありません");
        case ENOTDIR:
            return QStringLiteral("パスの途中にフォルダでないものがあります");
        case ENAMETOOLONG:
            return QStringLiteral("パスが長すぎます");
        case EROFS:
            return QStringLiteral("読み取り専用のファイルシステムです");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("ディスクに空きがありません");
        case EIO:
            return QStringLiteral("入出力エラーです");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Why what `status` describes is not a regular file.
QString kindReason(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? QStringLiteral("フォルダです")
                                   : QStringLiteral("通常のファイルではありません");
}

// The reason a refused access gives: `refused` when it was the permissions, else the system's.
QString accessReason(int error, const QString& refused) {
    return error == EACCES || error == EPERM ? refused : systemReason(error);
}

// Whether this process may do `mode` on `name`, with its effective ids, as an open would.
bool mayAccess(const QByteArray& name, int mode) {
    return ::faccessat(AT_FDCWD, name.constData(), mode, AT_EACCESS) == 0;
}

}  // namespace

FileFailure::FileFailure(int code, QString reason) : Failure(code), m_reason(std::move(reason)) {}

namespace {

// A read takes the file a piece at a time, so that memory follows what the file holds.
constexpr qint64 ReadPieceBytes = 1024 * 1024;

}  // namespace

QString NativePath(const QString& path) {
    QString native = path;
    // On Unix fromNativeSeparators() leaves a backslash alone, so it is replaced here first.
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
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            throw Failure(Failure::FileNotFound);
        throw FileFailure(Failure::PathFileAccess, systemReason(error));
    }
    if (!S_ISREG(status.st_mode))
        throw FileFailure(Failure::PathFileAccess, kindReason(status));
    // What is there may change after the look above: the open does not wait, and the kind
    // is checked again on what was opened.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT)
            throw Failure(Failure::FileNotFound);
        throw FileFailure(Failure::PathFileAccess,
                          accessReason(error, QStringLiteral("読み取りが許可されていません")));
    }
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw FileFailure(Failure::PathFileAccess, kindReason(status));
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
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            throw FileFailure(Failure::PathFileAccess, kindReason(status));
        return;
    }
    // A save would put a plain file in place of a link that leads round to itself.
    if (errno == ELOOP)
        throw FileFailure(Failure::PathFileAccess, systemReason(ELOOP));
}

void RequireWritableFile(const QString& path) {
    RequireRegularFileOrNothing(path);
    // The new file takes the place of the one a link leads to, in that file's folder.
    QFileInfo target(path);
    if (target.exists()) {
        if (!mayAccess(QFile::encodeName(path), W_OK)) {
            const int error = errno;
            throw FileFailure(Failure::PathFileAccess,
                              accessReason(error, QStringLiteral("書き込みが許可されていません")));
        }
        target.setFile(target.canonicalFilePath());
    }
    for (int depth = 0; target.isSymLink() && depth < 40; ++depth)
        target.setFile(target.symLinkTarget());
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR)
            throw FileFailure(Failure::PathFileAccess, systemReason(error));
        status.st_mode = 0;
    }
    if (!S_ISDIR(status.st_mode))
        throw FileFailure(Failure::PathNotFound, QStringLiteral("保存先のフォルダがありません"));
    if (!mayAccess(folder, W_OK | X_OK)) {
        const int error = errno;
        throw FileFailure(
            Failure::PathFileAccess,
            accessReason(error, QStringLiteral("フォルダへの書き込みが許可されていません")));
    }
}

}  // namespace host
