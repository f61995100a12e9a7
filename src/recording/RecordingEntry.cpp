#include "recording/RecordingEntry.h"

#include <QAction>
#include <QWidget>

QAction* AddRecordingEntry(QWidget& window) {
    auto* entry = new QAction(QStringLiteral("録画開始"), &window);
    entry->setObjectName(QStringLiteral("recordingEntry"));
    entry->setShortcut(Qt::Key_F9);
    entry->setShortcutContext(Qt::WindowShortcut);
    window.addAction(entry);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return entry;
}
