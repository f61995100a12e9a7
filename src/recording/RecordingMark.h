#pragma once

#include <QLabel>

// The small red "録画中" shown in a corner of the control panel while recording: on the panel,
// so that it never shows in the recorded picture of the board.
class RecordingMark : public QLabel {
  public:
    explicit RecordingMark(QWidget& panel);
};
