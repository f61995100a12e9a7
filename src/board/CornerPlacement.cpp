/*
 * Both ways of placing a window first watch it through an event filter, then move it, recording
 * its margins, size and asked place. Later events are compared with that record: a changed frame
 * places the window again, and a position never asked for ends the following.
 */
#include "board/CornerPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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
        // Asked places belong to one window; placing the same window again keeps them, as reports
        // of earlier moves may still arrive.
        m_askedClients.clear();
        window.installEventFilter(this);
        desktop::NoticeFrameChanges(window);
    }
    // A new placing resumes the following that a move had ended.
    m_following = true;
}

bool CornerPlacement::asked(QPoint client) const {
    return std::find(m_askedClients.begin(), m_askedClients.end(), client) != m_askedClients.end();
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
        // A 600 x 270 frame on a 1920 x 1080 screen gets the corner (1320, 810).
        corner = QPoint(screen.width() - outer.width(), screen.height() - outer.height());
    }
    // Known before the move, whose own events come back here at once.
    const QPoint client = corner + QPoint(m_placedMargins.left(), m_placedMargins.top());
    if (!asked(client))
        m_askedClients.push_back(client);
    desktop::MoveFrameTo(*m_window, corner);
}

bool CornerPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || !m_following)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
        type == desktop::FrameChangeEvent()) {
        // Frame and size are checked before the position, so a shift that comes with a new frame
        // is not taken for a move by the user.
        if (desktop::FrameMargins(*m_window) != m_placedMargins ||
            (!m_frameCorner && m_window->size() != m_placedSize))
            moveIntoPlace();
        else if (!asked(m_window->geometry().topLeft()))
            m_following = false;
    }
    return QObject::eventFilter(watched, event);
}
