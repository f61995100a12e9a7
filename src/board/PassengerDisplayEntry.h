#pragma once

class QAction;
class QWidget;

// The entry "乗客用表示..." (F4) of a window's context menu. The passenger display lies above
// the windows that offer it: start-up connects the entry's trigger to it.
QAction* AddPassengerDisplayEntry(QWidget& window);
