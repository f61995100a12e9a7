#include "board/CornerPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "desktop/WindowFrame.h"

void CornerPlacement::place(QWidget& window) {
    watch(window);
    m_frameCorner.reset();
    moveIntoPlace();
}

void CornerPlacement::placeAt(QWidget& window, QPoint frameCorner) {
    watch(window);
    m_frameCorner = frameCorner;
    moveIntoPlace();
}

void CornerPlacement::watch(QWidget& window) {
    if (m_window != &window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = &window;
        window.installEventFilter(this);
    }
    m_following = true;
}

void CornerPlacement::moveIntoPlace() {
    m_placedMargins = desktop::FrameMargins(*m_window);
    m_placedSize = m_window->size();
    QPoint corner;
    if (m_frameCorner) {
        corner = *m_frameCorner;
    } else {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QSize outer = desktop::FrameGeometry(*m_window).size();
        corner = QPoint(screen.width() - outer.width(), screen.height() - outer.height());
    }
    // Known before the move, whose own events come back here at once.
    m_placedClient = corner + QPoint(m_placedMargins.left(), m_placedMargins.top());
    desktop::MoveFrameTo(*m_window, corner);
}

bool CornerPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && m_following) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                if (desktop::FrameMargins(*m_window) != m_placedMargins ||
                    (!m_frameCorner && m_window->size() != m_placedSize))
                    moveIntoPlace();
                else if (m_window->geometry().topLeft() != m_placedClient)
                    m_following = false;
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
