/*
 * Gives the board and the panel an entry each that opens one shared timetable window.
 */
#include "app/TimetableRunLink.h"

#include <QAction>

#include "board/FareBoardWindow.h"
#include "board/TimetableRunEntry.h"
#include "control/ControlPanel.h"
#include "timetable/TimetableWindow.h"

TimetableRunLink::TimetableRunLink(FareBoardWindow& board, ControlPanel& panel) : m_panel(panel) {
    // As the last member, m_connections is destroyed first, which cuts these connections before
    // the window goes.
    for (QWidget* window : std::initializer_list<QWidget*>{&board, &panel})
        QObject::connect(AddTimetableRunEntry(*window), &QAction::triggered, &m_connections,
                         [this] { Window().Open(); });
}

// Defined here because unique_ptr can delete TimetableWindow only where its type is complete.
TimetableRunLink::~TimetableRunLink() = default;

timetable::TimetableWindow& TimetableRunLink::Window() {
    if (!m_window)
        m_window = std::make_unique<timetable::TimetableWindow>(m_panel.drive(), m_panel.options(),
                                                                &m_panel);
    return *m_window;
}
