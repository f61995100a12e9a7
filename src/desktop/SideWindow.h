#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>

class QWidget;

namespace desktop {

// A window that belongs to another, its owner, and is opened from the owner's keys (the route
// list and the passenger display belong to the control panel). It opens beside its owner on
// the owner's screen, not where the window system puts a new window: at the owner's left, else
// at its right, else above or below it, and within the screen. Esc closes it; and once it
// closes, the owner has the keyboard again, so that the owner's keys work without a click.
class SideWindow : public QObject {
    Q_OBJECT
  public:
    // Lives as long as `window`. Without an owner the window opens where the window system
    // puts it.
    SideWindow(QWidget& window, QWidget* owner);

    // Shows the window in front with the keyboard; a window that was hidden stands beside its
    // owner, one shown already stays where it is.
    void Open();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeBesideOwner();

    QWidget& m_window;
    QPointer<QWidget> m_owner;
    // The frame the window was placed with, and whether it waits for its window manager's own
    // (known only once the window shows, and maybe larger than its owner's).
    QMargins m_placedFrame;
    bool m_awaitingFrame = false;
};

}  // namespace desktop
