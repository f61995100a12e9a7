/*
 * Tells whether a window has drawn itself since the last look, by filtering the events of the
 * window and the widgets in it and noting their paints in one flag. changed() drives pending
 * repaints through that same filter, then reads and clears the flag.
 */
#include "recording/RepaintWatch.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QWindow>

namespace recording {

RepaintWatch::RepaintWatch(QWidget& window) : m_window(&window) {
    watch(window);
}

void RepaintWatch::watch(QWidget& widget) {
    widget.installEventFilter(this);
    for (QWidget* child : widget.findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool RepaintWatch::eventFilter(QObject* watched, QEvent* event) {
    Q_UNUSED(watched);
    if (event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watch(*child);
    } else if (event->type() == QEvent::Paint && !m_ignored) {
        m_painted = true;
    }
    return false;
}

bool RepaintWatch::changed() {
    // Hidden, minimized or covered by nothing it is drawn on, a window paints nothing.
    if (!m_window || !m_window->isVisible() || !m_window->windowHandle() ||
        !m_window->windowHandle()->isExposed())
        return true;
    // Sent, not posted: the pending paints must pass eventFilter() before m_painted is read below.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window, &request);
    const bool painted = m_painted;
    m_painted = false;
    return painted;
}

}  // namespace recording
