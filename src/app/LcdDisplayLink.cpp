/*
 * Opens one LCD window from two menu entries and builds it on demand. Every path goes through
 * Window(), so the entries, a reopening at start and outside callers share the same window.
 */
#include "app/LcdDisplayLink.h"

#include <QAction>

#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "drive/BusDrive.h"
#include "lcd/LcdSettings.h"
#include "lcd/LcdWindow.h"

LcdDisplayLink::LcdDisplayLink(FareBoardWindow& board, ControlPanel& panel) : m_panel(panel) {
    for (QAction* entry : {&board.LcdDisplayAction(), &panel.LcdDisplayAction()})
        QObject::connect(entry, &QAction::triggered, &m_connections, [this] { Window().Open(); });
    if (lcd::LcdSettings::Load().open)
        Window().Open();
}

LcdDisplayLink::~LcdDisplayLink() {
    if (m_window)
        m_window->saveSettings();
}

lcd::LcdWindow& LcdDisplayLink::Window() {
    if (!m_window) {
        m_window = std::make_unique<lcd::LcdWindow>(m_panel.drive().model());
        // Still empty when the constructor reopens the window, and calling an empty std::function
        // throws; whenMade() then makes up for the missed call.
        if (m_made)
            m_made(*m_window);
    }
    return *m_window;
}

void LcdDisplayLink::whenMade(std::function<void(lcd::LcdWindow&)> made) {
    m_made = std::move(made);
    if (m_window)
        m_made(*m_window);
}
