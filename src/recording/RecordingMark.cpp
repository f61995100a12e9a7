#include "recording/RecordingMark.h"

#include <QEvent>

RecordingMark::RecordingMark(QWidget& panel) : QLabel(QStringLiteral("録画中"), &panel) {
    setObjectName(QStringLiteral("recordingMark"));
    setStyleSheet(QStringLiteral("color: white; background: #d00000; padding: 0 3px;"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    adjustSize();
    panel.installEventFilter(this);
    place();
    hide();
}

bool RecordingMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

void RecordingMark::place() {
    const QWidget& panel = *parentWidget();
    move(panel.width() - width() - 4, 4);
    raise();
}
