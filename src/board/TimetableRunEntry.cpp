/*
 * Makes the F6 entry through desktop::AddMenuEntry, passing the string timetableRunEntry as well.
 */
#include "board/TimetableRunEntry.h"

#include "desktop/MenuEntry.h"

QAction* AddTimetableRunEntry(QWidget& window) {
    return desktop::AddMenuEntry(window, QStringLiteral("自動運行..."), Qt::Key_F6,
                                 QStringLiteral("timetableRunEntry"));
}
