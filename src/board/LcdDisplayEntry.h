#pragma once

class QAction;
class QWidget;

// The entry "液晶表示..." (F5) of a window's context menu. The LCD display lies above the windows
// that offer it: start-up connects the entry's trigger to it.
QAction* AddLcdDisplayEntry(QWidget& window);
