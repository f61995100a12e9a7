#pragma once

#include <QFrame>
#include <QPushButton>

// A frame that announces double-clicks on its own surface.
class DoubleClickFrame : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;

  signals:
    void DblClick();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A push button whose caption wraps onto as many lines as its width needs.
class WrappingButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
