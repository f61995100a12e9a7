#pragma once

#include <QImage>
#include <QWidget>

#include "host/BgrColor.h"
#include "stopname/ChimeiScroll.h"

// The frame's content area of the stop-name display: the text surface where the scroll has
// moved it, and the frame's fill below it. It paints every pixel it covers, so a scroll step
// repaints it alone, never the frame around it or the board beneath.
class ChimeiSurfaceView final : public QWidget {
  public:
    // Shows the display's own surface, scroll and frame fill, which outlive the view.
    ChimeiSurfaceView(const QImage& surface, const stopname::ChimeiScroll& scroll,
                      const BgrColor& fill, QWidget* parent);

    // Every dot of the surface is drawn as a square of `scale` pixels a side.
    void setScale(int scale) { m_scale = scale; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage& m_surface;
    const stopname::ChimeiScroll& m_scroll;
    const BgrColor& m_fill;
    int m_scale = 1;
};
