#pragma once

#include <QObject>

#include "recording/Recorder.h"

class FareBoardWindow;
class ControlPanel;
class QAction;
class RecordingMark;

// Start-up's wiring of the recorder: "録画開始" / "録画停止" (F9) in the board's and the panel's
// menus, the mark on the panel while recording, and the end of a recording when the program
// ends, by its own close or by a signal, so that the film is whole.
class RecordingLink {
  public:
    RecordingLink(FareBoardWindow& board, ControlPanel& panel);
    ~RecordingLink();

    // A second window to record with the board is added to recorder().pictures().
    recording::Recorder& recorder() { return m_recorder; }

  private:
    void showRecording(bool recording);

    recording::Recorder m_recorder;
    QAction* m_boardEntry = nullptr;
    QAction* m_panelEntry = nullptr;
    RecordingMark* m_mark = nullptr;
    QObject m_connections;
};
