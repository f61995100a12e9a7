#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace desktop {

// An entry of the window's context menu (the window lists its actions), named `name` for the
// tests that look for it; `key`, where given, works while that window is active.
QAction* AddMenuEntry(QWidget& window, const QString& text, const QKeySequence& key = {},
                      const QString& name = {});

}  // namespace desktop
