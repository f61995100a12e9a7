#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace recording {

// Whether a window on the screen painted itself since the last look, as its paint events and
// those of every widget in it tell: a window that painted nothing shows what it showed. The
// recorder's own drawing of it is no change.
class RepaintWatch : public QObject {
  public:
    explicit RepaintWatch(QWidget& window);

    // Makes the repaints the window has pending now, as its next update would make them, then
    // says whether it painted since the last call. A window not exposed on the screen paints
    // nothing, so it always counts as changed.
    bool changed();
    // Paints while `ignored` is set are the recorder's own.
    void setIgnored(bool ignored) { m_ignored = ignored; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QWidget& widget);

    QPointer<QWidget> m_window;
    bool m_painted = true;
    bool m_ignored = false;
};

}  // namespace recording
