#pragma once

#include <QImage>
#include <QWidget>

#include "host/BgrColor.h"
#include "stopname/StopNameScroll.h"

// The frame's content area of the stop-name display: the text surface where the scroll has
// moved it, and the frame's fill below it. It paints every pixel it covers, so a scroll step
// repaints it alone, never the frame around it or the board beneath.
class StopNameSurfaceView final : public QWidget {
  public:
    // Shows the display's own surface, scroll and frame fill, which outlive the view.
    StopNameSurfaceView(const QImage& surface, const stopname::StopNameScroll& scroll,
                        const BgrColor& fill, QWidget* parent);

    // Every dot of the surface is drawn as a square of `scale` pixels a side.
    void setScale(int scale) { m_scale = scale; }

    // The scroll has moved the surface, which is otherwise as last shown: the rows still in
    // view are moved where they are (Qt copies them within its backing store) and only the
    // rows that come into view are painted, at once.
    void followScroll();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage& m_surface;
    const stopname::StopNameScroll& m_scroll;
    const BgrColor& m_fill;
    int m_scale = 1;
    // The surface's top as the view last showed it or was told to show it.
    int m_shownTop = 0;
};
