#pragma once

#include <QString>

namespace host {

// The executable's file name without its extension: the model number ("714").
QString ExecutableName();

// The folder the executable lies in, where the settings file is kept when the program may write
// there (SettingsFolder.h). Tests put a folder of their own in its place; an empty text restores
// the real one.
QString ExecutableFolder();
void setExecutableFolder(const QString& folder);

}  // namespace host
