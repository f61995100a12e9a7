#include "host/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "host/Executable.h"

namespace host {

QString SettingsFolderFor(const QString& executableFolder, bool writable) {
    if (writable)
        return executableFolder;
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(ExecutableName());
    QDir().mkpath(folder);
    return folder;
}

QString SettingsFolder() {
    const QString folder = ExecutableFolder();
    const QFileInfo info(folder);
    // A folder that is not there is no reason to move: the save reports it as before.
    return SettingsFolderFor(folder, !info.exists() || info.isWritable());
}

}  // namespace host
