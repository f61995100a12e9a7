#pragma once

class QAction;
class QWidget;

// The entry "自動運行..." (F6) of a window's context menu. The timetable run's window lies
// above the windows that offer it: start-up connects the entry's trigger to it.
QAction* AddTimetableRunEntry(QWidget& window);
