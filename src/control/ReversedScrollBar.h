#pragma once

#include <QScrollBar>

// A horizontal scroll bar whose value grows toward its left end. The thumb, the arrow
// buttons, clicks in the trough and the keys all move it the same way: toward the left is
// more.
class ReversedScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit ReversedScrollBar(QWidget* parent = nullptr);

  private:
    void reverseStep(int action);
};
