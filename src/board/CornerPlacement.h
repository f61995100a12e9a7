#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <functional>

class QWidget;

// Keeps a window's outer frame flush with the bottom-right corner of its screen. A window
// manager tells the frame's size only after the window is shown, so the window is placed
// again whenever its frame size changes, also when it grows, as long as it stays where it was
// placed. Once the user or the program moves it elsewhere, that place stands, and a later
// change of size keeps it.
class CornerPlacement : public QObject {
    Q_OBJECT
  public:
    // How big the window is with its frame; tests stand in for a window manager with their
    // own.
    using OuterSize = std::function<QSize(const QWidget&)>;

    CornerPlacement();
    explicit CornerPlacement(OuterSize outerSize);

    // Places `window` now and watches it for its frame size.
    void place(QWidget& window);
    // Stops watching: the window keeps the place it is given from now on (the place stored
    // in the settings file), whatever frame the window manager puts around it later.
    void release();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void moveToCorner();

    OuterSize m_outerSize;
    QPointer<QWidget> m_window;
    QSize m_placedFrameSize;
    QPoint m_placedClient;
    bool m_following = false;
};
