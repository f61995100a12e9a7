/*
 * Builds the path of the program's own INI file and opens a new QSettings on it per call, owned by
 * the caller.
 */
#include "host/OwnSettings.h"

#include <QDir>

#include "host/Executable.h"
#include "host/SettingsFolder.h"

namespace host {

QString OwnSettingsPath() {
    return QDir(SettingsFolder()).filePath(ExecutableName() + QStringLiteral(".ini"));
}

std::unique_ptr<QSettings> OwnSettings() {
    return std::make_unique<QSettings>(OwnSettingsPath(), QSettings::IniFormat);
}

}  // namespace host
