#include "recording/RecordingMark.h"

RecordingMark::RecordingMark(QWidget& panel) : QLabel(QStringLiteral("録画中"), &panel) {
    setObjectName(QStringLiteral("recordingMark"));
    setStyleSheet(QStringLiteral("color: white; background: #d00000; padding: 0 3px;"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    adjustSize();
    // The top left corner, above the keypad, is the one the panel leaves empty.
    move(4, 4);
    hide();
}
