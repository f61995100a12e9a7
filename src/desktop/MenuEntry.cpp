/*
 * Builds a QAction owned by the window and adds it to the window's action list, which serves both
 * its shortcut and the context menu.
 */
#include "desktop/MenuEntry.h"

#include <QAction>
#include <QWidget>

namespace desktop {

QAction* AddMenuEntry(QWidget& window, const QString& text, const QKeySequence& key,
                      const QString& name) {
    auto* entry = new QAction(text, &window);
    entry->setObjectName(name);
    entry->setShortcut(key);
    entry->setShortcutContext(Qt::WindowShortcut);
    window.addAction(entry);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return entry;
}

}  // namespace desktop
