#pragma once

#include <QFrame>

// A frame that announces double-clicks on its own surface.
class DoubleClickFrame : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;

  signals:
    void doubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
