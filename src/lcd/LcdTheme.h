#pragma once

#include <QColor>
#include <QString>

namespace lcd {

// The two looks of the LCD display: dark text on white, or light text on black.
enum class Theme { White, Black };

// The colours one theme draws with.
struct ThemeColors {
    QColor background;
    QColor text;
    // Texts of less weight: readings, the English line, labels.
    QColor quiet;
    // The band behind the route and the clock, and the ticket numbers' boxes.
    QColor band;
    QColor bandText;
    QColor rule;
    // The lit lamps: "深夜" and "とまります".
    QColor nightLamp;
    QColor stopLamp;
    QColor lampText;
};

ThemeColors ColorsOf(Theme theme);

// "白" and "黒", as the window's context menu names them.
QString ThemeName(Theme theme);

// The word the settings file keeps for a theme, and back (White for any other word).
QString ThemeKey(Theme theme);
Theme ThemeOfKey(const QString& key);

}  // namespace lcd
