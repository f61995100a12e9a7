/*
 * Makes the F5 entry through desktop::AddMenuEntry and returns its action.
 */
#include "board/LcdDisplayEntry.h"

#include "desktop/MenuEntry.h"

QAction* AddLcdDisplayEntry(QWidget& window) {
    return desktop::AddMenuEntry(window, QStringLiteral("液晶表示..."), Qt::Key_F5);
}
