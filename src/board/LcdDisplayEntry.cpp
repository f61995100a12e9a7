#include "board/LcdDisplayEntry.h"

#include <QAction>
#include <QWidget>

QAction* AddLcdDisplayEntry(QWidget& window) {
    auto* entry = new QAction(QStringLiteral("液晶表示..."), &window);
    entry->setShortcut(Qt::Key_F5);
    entry->setShortcutContext(Qt::WindowShortcut);
    window.addAction(entry);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return entry;
}
