#include "board/CornerPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

CornerPlacement::CornerPlacement()
    : CornerPlacement([](const QWidget& window) { return window.frameGeometry().size(); }) {}

CornerPlacement::CornerPlacement(OuterSize outerSize) : m_outerSize(std::move(outerSize)) {}

void CornerPlacement::place(QWidget& window) {
    if (m_window != &window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = &window;
        window.installEventFilter(this);
    }
    m_following = true;
    moveToCorner();
}

void CornerPlacement::release() {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

void CornerPlacement::moveToCorner() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    m_placedFrameSize = m_outerSize(*m_window);
    const QPoint frameTopLeft(screen.width() - m_placedFrameSize.width(),
                              screen.height() - m_placedFrameSize.height());
    // The client's own place, inside the frame: asked for as the frame's place (move()),
    // some window managers put the frame at the client's place and the border hangs off
    // the screen again.
    const QPoint client =
        frameTopLeft + (m_window->geometry().topLeft() - m_window->frameGeometry().topLeft());
    m_placedClient = client;
    m_window->setGeometry(QRect(client, m_window->size()));
}

bool CornerPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && m_following) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                if (m_outerSize(*m_window) != m_placedFrameSize)
                    moveToCorner();
                else if (m_window->geometry().topLeft() != m_placedClient)
                    m_following = false;
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
