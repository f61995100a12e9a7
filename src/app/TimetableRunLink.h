#pragma once

#include <QObject>
#include <memory>

class FareBoardWindow;
class ControlPanel;

namespace timetable {
class TimetableWindow;
}

// Start-up's wiring of the timetable run: the board's and the panel's "自動運行..." (F6) open its
// window, made at the first opening.
class TimetableRunLink {
  public:
    TimetableRunLink(FareBoardWindow& board, ControlPanel& panel);
    ~TimetableRunLink();

    // The window, made now if it has not been.
    timetable::TimetableWindow& Window();

  private:
    ControlPanel& m_panel;
    std::unique_ptr<timetable::TimetableWindow> m_window;
    // The connections to the windows' menus live as long as this link.
    QObject m_connections;
};
