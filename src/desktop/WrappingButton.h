#pragma once

#include <QPushButton>

// A push button whose caption stands on centred lines: a run of ideographic spaces in the
// caption ("運賃データと　放送用データ") breaks the line there, and a line still too wide
// for the button wraps onto as many lines as its width needs.
class WrappingButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

    // The caption's lines as the button draws them, joined by line feeds.
    static QString Lines(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
