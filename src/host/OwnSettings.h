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

}  // namespace host
