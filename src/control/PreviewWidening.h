#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// How far left a window's frame must move for it to grow to `widenedFrameWidth` rightward
// without crossing the right edge of `screen`; never so far that its left edge leaves it.
int LeftwardShift(const QRect& frame, int widenedFrameWidth, const QRect& screen);

// Widens and narrows the control panel rightward for the ticket preview, keeping it on its
// screen: a panel whose widened frame would cross the screen's right edge moves left by the
// overflow, and back by as much when narrowed again, unless it was moved meanwhile.
class PreviewWidening {
  public:
    void setWidth(QWidget& window, int width);

  private:
    int m_shift = 0;
    // Where the shift left the frame's top-left corner.
    QPoint m_shiftedCorner;
};
