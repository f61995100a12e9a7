#pragma once

class QAction;
class QWidget;

// The entry "録画開始" (F9) of a window's context menu; it reads "録画停止" while recording.
// Start-up connects its trigger to the recorder.
QAction* AddRecordingEntry(QWidget& window);
