#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <vector>

namespace recording {

// The windows a recorded frame is made of, side by side from the left (or one below another)
// in the order added, each its own drawing at its own size (QWidget::render, never a grab of
// the screen, so a window over it does not get in). The board comes first; a second window,
// such as a display beside the board, is added after it and shows while it is visible.
class FrameComposer {
  public:
    enum class Arrangement { Beside, Below };

    void add(QWidget& window);
    void setArrangement(Arrangement arrangement) { m_arrangement = arrangement; }

    // Whether the board alone is shown.
    bool single() const;
    // The size of a frame of the windows shown now.
    QSize size() const;
    // Draws the windows shown now into `frame`, over black; when the frame is smaller than they
    // are (a window grew while recording), scaled down to fit.
    void draw(QImage& frame) const;

  private:
    std::vector<QWidget*> shown() const;

    std::vector<QPointer<QWidget>> m_windows;
    Arrangement m_arrangement = Arrangement::Beside;
};

}  // namespace recording
