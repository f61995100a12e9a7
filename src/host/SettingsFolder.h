#pragma once

#include <QString>

namespace host {

// The folder the settings file and the program's own settings file are kept in: the
// executable's folder, as always, when the program may write there; else, as for a program
// installed system-wide, the user's configuration folder "~/.config/<model number>/", made
// when first needed. The files' bytes are the same in either place.
QString SettingsFolder();

// The choice itself: `executableFolder` when it is writable, else the user's folder.
QString SettingsFolderFor(const QString& executableFolder, bool writable);

}  // namespace host
