/*
 * Makes a context-menu action owned by its window; the one addAction call both lists it and puts
 * F4 into effect.
 */
#include "board/PassengerDisplayEntry.h"

#include <QAction>
#include <QWidget>

QAction* AddPassengerDisplayEntry(QWidget& window) {
    auto* entry = new QAction(QStringLiteral("乗客用表示..."), &window);
    entry->setShortcut(Qt::Key_F4);
    entry->setShortcutContext(Qt::WindowShortcut);
    window.addAction(entry);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return entry;
}
