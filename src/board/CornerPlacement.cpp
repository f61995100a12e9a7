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
    moveToCorner();
}

void CornerPlacement::moveToCorner() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    m_placedFrameSize = m_outerSize(*m_window);
    // move() places the frame's top-left: the frame then ends at the screen's last pixel.
    m_window->move(screen.width() - m_placedFrameSize.width(),
                   screen.height() - m_placedFrameSize.height());
}

bool CornerPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                if (m_outerSize(*m_window) != m_placedFrameSize)
                    moveToCorner();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
