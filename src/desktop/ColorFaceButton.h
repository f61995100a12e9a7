#pragma once

#include <QPushButton>

// A colour button without a caption whose face is its palette's button colour exactly: the
// style draws the button's bevel around it, but none of the style's shading touches the colour.
class ColorFaceButton : public QPushButton {
    Q_OBJECT
  public:
    explicit ColorFaceButton(QWidget* parent = nullptr) : QPushButton(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};
