#pragma once

#include <QObject>
#include <functional>
#include <memory>

class FareBoardWindow;
class ControlPanel;

namespace lcd {
class LcdWindow;
}

// Start-up's wiring of the LCD display: the board's and the panel's "液晶表示..." (F5) open its
// window over the bus's model. The window comes into being at the first opening, or at once
// when it was open at the last end; its place is kept when this ends.
class LcdDisplayLink {
  public:
    LcdDisplayLink(FareBoardWindow& board, ControlPanel& panel);
    ~LcdDisplayLink();

    // The display's window, made now if it has not been.
    lcd::LcdWindow& Window();
    // Calls `made` with the window once it is made: now, if it is already.
    void whenMade(std::function<void(lcd::LcdWindow&)> made);

  private:
    ControlPanel& m_panel;
    std::unique_ptr<lcd::LcdWindow> m_window;
    std::function<void(lcd::LcdWindow&)> m_made;
    // The connections to the windows' menus live as long as this link.
    QObject m_connections;
};
