#pragma once

#include <QRect>
#include <QString>

#include "lcd/LcdTheme.h"

namespace lcd {

// The LCD display's own settings, in the group "lcd" of the program's own settings file
// (host/OwnSettings.h): where its window stood and how large, on which screen, whether it was
// full screen or open at all when the program ended, and its theme.
struct LcdSettings {
    // The window's place and size out of full screen; empty when never kept.
    QRect geometry;
    // The name of the screen it stood on.
    QString screen;
    Theme theme = Theme::White;
    bool fullScreen = false;
    bool open = false;

    // The saved settings; the defaults for what is missing or unreadable.
    static LcdSettings Load();
    void save() const;
};

}  // namespace lcd
