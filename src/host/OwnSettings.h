#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// What the program keeps beyond the settings file (the board's scale, the passenger display)
// lives in a small file of its own beside it, so the settings file's bytes never change:
// "<executable name>.ini" in the settings file's folder, in QSettings' INI format. Each
// feature keeps its keys under a group of its own.
namespace host {

QString OwnSettingsPath();
std::unique_ptr<QSettings> OwnSettings();

// The same file, to write what no one else may read (the passenger display's token): before
// anything is written the file is readable and writable by its owner alone, from its first
// byte when it is made now. QSettings gives the file that replaces it on each write the mode
// of the one it replaces.
std::unique_ptr<QSettings> PrivateOwnSettings();

}  // namespace host
