/*
 * Adds the context menu action that offers recording, with its shortcut and object name.
 */
#include "recording/RecordingEntry.h"

#include "desktop/MenuEntry.h"

QAction* AddRecordingEntry(QWidget& window) {
    return desktop::AddMenuEntry(window, QStringLiteral("録画開始"), Qt::Key_F9,
                                 QStringLiteral("recordingEntry"));
}
