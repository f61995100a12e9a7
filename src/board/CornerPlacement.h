#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

// Keeps the top-left corner of a window's outer frame where it belongs: flush with the
// bottom-right corner of the screen at start-up, or at the corner the settings file stores. A
// window manager tells the frame only after the window is shown, so the window is placed again
// whenever its frame changes (and in the screen's corner also when it grows), as long as it
// stays where it was placed. Once the user or the program moves it elsewhere, that place
// stands, and a later change of frame or size keeps it.
class CornerPlacement : public QObject {
    Q_OBJECT
  public:
    // Places `window` flush with the screen's bottom-right corner now, and watches it.
    void place(QWidget& window);
    // Places the top-left corner of `window`'s frame at `frameCorner` now, and watches it.
    void placeAt(QWidget& window, QPoint frameCorner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QWidget& window);
    void moveIntoPlace();
    bool asked(QPoint client) const;

    QPointer<QWidget> m_window;
    // Empty: the screen's bottom-right corner.
    std::optional<QPoint> m_frameCorner;
    QMargins m_placedMargins;
    QSize m_placedSize;
    // Every client place asked for: the window system reports each in turn, some after a
    // later one was asked for, and none of them is a move of the user's.
    std::vector<QPoint> m_askedClients;
    bool m_following = false;
};
