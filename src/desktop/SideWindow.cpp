#include "desktop/SideWindow.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "desktop/WindowFrame.h"

namespace desktop {
namespace {

// Where a window whose frame is `frameSize` stands beside the frame `owner` within `screen`:
// at the owner's left with their tops level, else at its right, else above it with their left
// edges level, else below it; moved into `screen` as far as it must be.
QRect PlaceBeside(const QRect& owner, QSize frameSize, const QRect& screen) {
    const auto fitsAcross = [&](int left) {
        return left >= screen.left() && left + frameSize.width() - 1 <= screen.right();
    };
    const auto fitsDown = [&](int top) {
        return top >= screen.top() && top + frameSize.height() - 1 <= screen.bottom();
    };
    const int atTheLeft = owner.left() - frameSize.width();
    const int atTheRight = owner.right() + 1;
    const int above = owner.top() - frameSize.height();
    const int below = owner.bottom() + 1;
    QPoint corner(atTheLeft, owner.top());
    if (!fitsAcross(atTheLeft)) {
        if (fitsAcross(atTheRight))
            corner = {atTheRight, owner.top()};
        else if (fitsDown(above))
            corner = {owner.left(), above};
        else if (fitsDown(below))
            corner = {owner.left(), below};
    }
    // The far edges first: a window larger than the screen shows its top-left part.
    corner.setX(
        std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - frameSize.width())));
    corner.setY(
        std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - frameSize.height())));
    return {corner, frameSize};
}

}  // namespace

SideWindow::SideWindow(QWidget& window, QWidget* owner)
    : QObject(&window), m_window(window), m_owner(owner) {
    window.installEventFilter(this);
}

void SideWindow::Open() {
    if (!m_window.isVisible())
        placeBesideOwner();
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

void SideWindow::placeBesideOwner() {
    if (!m_owner || !m_owner->isVisible())
        return;
    // Laid out as showing it lays it out, so that its size is known before it shows.
    if (!m_window.testAttribute(Qt::WA_Resized)) {
        m_window.adjustSize();
        m_window.setAttribute(Qt::WA_Resized, false);
    }
    // A window framed before keeps its frame; a new one is expected to be framed as its owner.
    m_placedFrame = FrameMargins(m_window);
    m_awaitingFrame = m_placedFrame.isNull();
    if (m_awaitingFrame)
        m_placedFrame = FrameMargins(*m_owner);
    const QRect place = PlaceBeside(FrameGeometry(*m_owner), m_window.size().grownBy(m_placedFrame),
                                    m_owner->screen()->availableGeometry());
    // The frame's corner: the window manager frames the window there when it first shows it.
    m_window.move(place.topLeft());
}

bool SideWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window)
        return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            // An Esc no control of the window took for itself.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
                m_window.close();
                return true;
            }
            return false;
        case QEvent::Move:
        case QEvent::Resize:
            // Framed otherwise than expected: placed again with the frame it has.
            if (m_awaitingFrame && !FrameMargins(m_window).isNull()) {
                m_awaitingFrame = false;
                if (FrameMargins(m_window) != m_placedFrame)
                    placeBesideOwner();
            }
            return false;
        case QEvent::Hide:
            // Closed, not minimised by the window system: the keys are the owner's again.
            if (!event->spontaneous() && m_owner && m_owner->isVisible())
                m_owner->activateWindow();
            return false;
        default:
            return false;
    }
}

}  // namespace desktop
