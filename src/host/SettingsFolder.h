#pragma once

#include <QString>

namespace host {

// The folder the settings file and the program's own settings file are kept in. An installed
// program (InstallLayout.h) keeps them in the user's configuration folder "~/.config/<model
// number>/", made when first needed, whatever the permissions of its own folder: a program run
// as root must not leave a file among the installed ones, which removing the package would
// leave behind. Any other program keeps them in its own folder, as always, when it may write
// there, else in the user's folder. The files' bytes are the same in either place.
QString SettingsFolder();

// The choice itself: `executableFolder` when the files are kept beside the program, else the
// user's folder.
QString SettingsFolderFor(const QString& executableFolder, bool besideTheProgram);

}  // namespace host
