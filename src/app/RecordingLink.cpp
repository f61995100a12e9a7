/*
 * Ties one recorder to a menu entry in each window and to the mark on the panel. The entries only
 * toggle the recorder; their texts and the mark follow its recordingChanged signal, so they show
 * its real state even when a recording ends some other way.
 */
#include "app/RecordingLink.h"

#include <QAction>

#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "recording/RecordingEntry.h"
#include "recording/RecordingMark.h"

RecordingLink::RecordingLink(FareBoardWindow& board, ControlPanel& panel)
    : m_recorder(board),
      m_boardEntry(AddRecordingEntry(board)),
      m_panelEntry(AddRecordingEntry(panel)),
      m_mark(new RecordingMark(panel)) {
    for (QAction* entry : {m_boardEntry, m_panelEntry})
        QObject::connect(entry, &QAction::triggered, &m_connections,
                         [this] { m_recorder.toggle(); });
    QObject::connect(&m_recorder, &recording::Recorder::recordingChanged, &m_connections,
                     [this](bool recording) { showRecording(recording); });
    // The panel ends the program, by its close or by a signal: the film ends first.
    QObject::connect(&panel, &ControlPanel::ending, &m_connections,
                     [this] { m_recorder.stop(false); });
}

RecordingLink::~RecordingLink() {
    // The connections are still live here, so the entries and the mark must still exist when this
    // stop reports its change.
    m_recorder.stop(false);
}

void RecordingLink::showRecording(bool recording) {
    const QString text = recording ? QStringLiteral("録画停止") : QStringLiteral("録画開始");
    m_boardEntry->setText(text);
    m_panelEntry->setText(text);
    m_mark->setVisible(recording);
}
