#pragma once

#include <memory>

#include "passenger/PassengerState.h"
#include "passenger/RouteHeadsigns.h"

class Form1;
class frmCtl;

namespace passenger {
class PassengerWindow;
}

// Start-up's wiring of the passenger display: the board's and the panel's "乗客用表示..."
// open its window, and every change of what the board shows reaches it. It serves from
// construction (when it was running at the last end) to destruction.
class PassengerDisplayLink {
  public:
    PassengerDisplayLink(Form1& board, frmCtl& panel);
    ~PassengerDisplayLink();

    passenger::PassengerWindow& Window() { return *m_window; }
    // What the board shows now, with what the fare folder and the speech tape say of it.
    passenger::PassengerState BoardState() const;

  private:
    Form1& m_board;
    frmCtl& m_panel;
    std::unique_ptr<passenger::PassengerWindow> m_window;
    // Read again only when routes.csv changes.
    mutable passenger::RouteHeadsigns m_headsigns;
};
