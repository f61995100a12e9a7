#include "host/Files.h"

#include <QDir>
#include <QFileInfo>

namespace ApiLib {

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

}  // namespace ApiLib
