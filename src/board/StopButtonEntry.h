#pragma once

class QAction;
class QWidget;

// The entry "降車ボタン" of a window's context menu: a passenger's stop button, pressed by the
// driver. The drive lies above the windows that offer it: the control panel connects the
// entries of both windows to it, and the panel's keys give them their key.
QAction* AddStopButtonEntry(QWidget& window);
