#include "control/PreviewWidening.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "desktop/WindowFrame.h"

int LeftwardShift(const QRect& frame, int widenedFrameWidth, const QRect& screen) {
    const int overflow = frame.left() + widenedFrameWidth - (screen.right() + 1);
    return std::clamp(overflow, 0, std::max(0, frame.left() - screen.left()));
}

void PreviewWidening::setWidth(QWidget& window, int width) {
    const QRect frame = desktop::FrameGeometry(window);
    const QMargins margins = desktop::FrameMargins(window);
    const int frameWidth = width + margins.left() + margins.right();
    const QScreen* screen = window.screen();
    if (width > window.width()) {
        m_shift = screen ? LeftwardShift(frame, frameWidth, screen->geometry()) : 0;
        // Moved before it grows, so that no part of it lies beyond the edge on the way.
        if (m_shift > 0) {
            m_shiftedCorner = frame.topLeft() - QPoint(m_shift, 0);
            desktop::MoveFrameTo(window, m_shiftedCorner);
        }
        window.setFixedWidth(width);
        return;
    }
    window.setFixedWidth(width);
    if (m_shift > 0 && screen && frame.topLeft() == m_shiftedCorner) {
        // Back by the shift, but never so far that the narrowed panel crosses the edge.
        const QRect back(frame.topLeft() + QPoint(m_shift, 0), QSize(frameWidth, frame.height()));
        const int overflow = back.right() - screen->geometry().right();
        desktop::MoveFrameTo(window, back.topLeft() - QPoint(std::clamp(overflow, 0, m_shift), 0));
    }
    m_shift = 0;
}
