/*
 * Carries the window's state between runs: Load lays the stored values over the struct's defaults,
 * and save writes them back under the same keys, so a key or a theme word changed in one must
 * change in the other.
 */
#include "lcd/LcdSettings.h"

#include "host/OwnSettings.h"

namespace lcd {
namespace {

const QString GeometryKey = QStringLiteral("lcd/geometry");
const QString ScreenKey = QStringLiteral("lcd/screen");
const QString ThemeSetting = QStringLiteral("lcd/theme");
const QString FullScreenKey = QStringLiteral("lcd/fullScreen");
const QString OpenKey = QStringLiteral("lcd/open");

}  // namespace

LcdSettings LcdSettings::Load() {
    const std::unique_ptr<QSettings> stored = host::OwnSettings();
    const QSettings& file = *stored;
    LcdSettings settings;
    const QRect geometry = file.value(GeometryKey).toRect();
    // A missing or unreadable rectangle comes back null, which is not valid, so the empty default
    // stays and the window finds no place to go back to.
    if (geometry.isValid())
        settings.geometry = geometry;
    settings.screen = file.value(ScreenKey).toString();
    settings.theme = ThemeOfKey(file.value(ThemeSetting).toString());
    settings.fullScreen = file.value(FullScreenKey, false).toBool();
    settings.open = file.value(OpenKey, false).toBool();
    return settings;
}

void LcdSettings::save() const {
    // The file also holds the passenger display's token: it stays its owner's alone.
    const std::unique_ptr<QSettings> file = host::PrivateOwnSettings();
    file->setValue(GeometryKey, geometry);
    file->setValue(ScreenKey, screen);
    file->setValue(ThemeSetting, ThemeKey(theme));
    file->setValue(FullScreenKey, fullScreen);
    file->setValue(OpenKey, open);
    file->sync();
}

}  // namespace lcd
