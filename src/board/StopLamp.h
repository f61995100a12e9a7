#pragma once

#include <QRect>
#include <QWidget>

// "とまります": the lamp a passenger's stop button lights on the board, in the free space between
// the stop-name display and the board's title, above the first row of ticket numbers. It is
// drawn at the board's scale from its shapes and type, never from a scaled picture, and hidden
// while unlit, so that the board then shows exactly its own picture.
class StopLamp : public QWidget {
    Q_OBJECT
  public:
    // The lamp's place at scale 1.
    static constexpr QRect Place{84, 8, 124, 44};
    static const QColor LitColor;
    static const QColor TextColor;
    static const QString Text;

    explicit StopLamp(QWidget* board);

    void setLit(bool lit) { setVisible(lit); }
    bool Lit() const { return isVisibleTo(parentWidget()); }
    void setScale(int scale);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_scale = 1;
};
