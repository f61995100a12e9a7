#pragma once

#include <QObject>
#include <memory>

#include "passenger/PassengerState.h"

class FareBoardWindow;
class ControlPanel;

namespace passenger {
class PassengerWindow;
}

// Start-up's wiring of the passenger display: the board's and the panel's "乗客用表示..."
// open its window, and every change of what the board shows reaches it. The window comes
// into being at the first opening, or at once when the display was serving at the last end,
// and serves until this ends.
class PassengerDisplayLink {
  public:
    PassengerDisplayLink(FareBoardWindow& board, ControlPanel& panel);
    ~PassengerDisplayLink();

    // The display's window, made now if it has not been.
    passenger::PassengerWindow& Window();
    // What the board shows now, with what the fare folder and the speech tape say of it.
    passenger::PassengerState BoardState() const;

  private:
    FareBoardWindow& m_board;
    ControlPanel& m_panel;
    std::unique_ptr<passenger::PassengerWindow> m_window;
    // The connections to the windows' menus and the panel live as long as this link.
    QObject m_connections;
};
