#pragma once

#include <QTimer>
#include <QWidget>

#include "lcd/LcdPicture.h"
#include "lcd/LcdSettings.h"

class QAction;

namespace drive {
class BusModel;
}

namespace lcd {

// "液晶表示": a window of its own that shows the bus's state as a modern LCD screen does, at any
// size. It reads the one model of what the bus shows and keeps only its theme, the time it began
// to show (from which the fare pages turn) and its place. Its context menu chooses the theme and
// full screen (F11), which covers the screen the window stands on.
class LcdWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LcdWindow(const drive::BusModel& model);
    ~LcdWindow() override;

    // "液晶表示...": shows the window where it stood last (on a screen still there), or raises it.
    void Open();
    Theme theme() const { return m_settings.theme; }
    void setTheme(Theme theme);
    void setFullScreen(bool fullScreen);
    // Keeps the window's place, screen, theme and whether it is open in the settings file.
    void saveSettings();

    // Composes the picture for the state and the time now and repaints what changed in it: at
    // each change of the model, and when the picture changes by itself (a page, a line, the
    // clock's minute).
    void refresh();
    // What the picture shows now.
    const PictureReport& lastPicture() const { return m_scene.report; }
    QAction& themeAction(Theme theme);
    QAction& fullScreenAction() { return *m_fullScreen; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placeAsKept();
    void keepPlace();
    void keep(bool open);

    const drive::BusModel& m_model;
    LcdSettings m_settings;
    qint64 m_shownSince = 0;
    // Wakes the window when the picture changes by itself: a page, a line, the clock's minute.
    QTimer m_wake;
    LcdScene m_scene;
    QAction* m_white = nullptr;
    QAction* m_black = nullptr;
    QAction* m_fullScreen = nullptr;
    bool m_placed = false;
};

}  // namespace lcd
