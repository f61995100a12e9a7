/*
 * Makes the entry through desktop::AddMenuEntry, without giving a key.
 */
#include "board/StopButtonEntry.h"

#include "desktop/MenuEntry.h"

QAction* AddStopButtonEntry(QWidget& window) {
    return desktop::AddMenuEntry(window, QStringLiteral("降車ボタン"));
}
