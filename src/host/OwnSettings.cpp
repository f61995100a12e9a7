#include "host/OwnSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include "host/Executable.h"
#include "host/SettingsFolder.h"

namespace host {

QString OwnSettingsPath() {
    return QDir(SettingsFolder()).filePath(ExecutableName() + QStringLiteral(".ini"));
}

std::unique_ptr<QSettings> OwnSettings() {
    return std::make_unique<QSettings>(OwnSettingsPath(), QSettings::IniFormat);
}

std::unique_ptr<QSettings> PrivateOwnSettings() {
    const QByteArray path = QFile::encodeName(OwnSettingsPath());
    constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
    // Made empty when missing: QSettings would make it with the default mode.
    const int made =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, ownerOnly);
    if (made >= 0) {
        ::close(made);
    } else {
        // There already, perhaps made by another feature with the default mode.
        struct stat status {};
        if (::stat(path.constData(), &status) == 0 && (status.st_mode & 077) != 0)
            ::chmod(path.constData(), status.st_mode & S_IRWXU);
    }
    return OwnSettings();
}

}  // namespace host
