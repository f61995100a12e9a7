#include "board/TimetableRunEntry.h"

#include <QAction>
#include <QWidget>

QAction* AddTimetableRunEntry(QWidget& window) {
    auto* entry = new QAction(QStringLiteral("自動運行..."), &window);
    entry->setObjectName(QStringLiteral("timetableRunEntry"));
    entry->setShortcut(Qt::Key_F6);
    entry->setShortcutContext(Qt::WindowShortcut);
    window.addAction(entry);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return entry;
}
