/*
 * Makes the F4 entry through desktop::AddMenuEntry and returns its action.
 */
#include "board/PassengerDisplayEntry.h"

#include "desktop/MenuEntry.h"

QAction* AddPassengerDisplayEntry(QWidget& window) {
    return desktop::AddMenuEntry(window, QStringLiteral("乗客用表示..."), Qt::Key_F4);
}
