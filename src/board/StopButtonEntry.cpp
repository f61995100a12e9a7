#include "board/StopButtonEntry.h"

#include <QAction>
#include <QWidget>

QAction* AddStopButtonEntry(QWidget& window) {
    auto* entry = new QAction(QStringLiteral("降車ボタン"), &window);
    entry->setShortcutContext(Qt::WindowShortcut);
    window.addAction(entry);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return entry;
}
