#include "host/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "host/Executable.h"
#include "host/InstallLayout.h"

namespace host {

QString SettingsFolderFor(const QString& executableFolder, bool besideTheProgram) {
    if (besideTheProgram)
        return executableFolder;
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(ExecutableName());
    QDir().mkpath(folder);
    return folder;
}

QString SettingsFolder() {
    const QString folder = ExecutableFolder();
    if (IsInstalledLayout(folder))
        return SettingsFolderFor(folder, false);
    const QFileInfo info(folder);
    // A folder that is not there is no reason to move: the start and the save report it.
    return SettingsFolderFor(folder, !info.exists() || info.isWritable());
}

}  // namespace host
