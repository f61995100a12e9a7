#pragma once

#include <QRadioButton>

// An option button whose caption wraps onto as many lines as its width needs, beside its mark,
// so that a long caption is read whole in a narrow page.
class WrappingRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    using QRadioButton::QRadioButton;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The room the mark and its spacing take left of the caption.
    int markWidth() const;
};
