/*
 * Joins the board and the control panel to the passenger window. The menu entries and the panel's
 * change signal lead to the window, and the window fetches what it shows through the callback it
 * was given, which reads the board, the panel, the headsigns and the tape. As the window is
 * created late, a change signal before that has nobody to tell.
 */
#include "app/PassengerDisplayLink.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "board/Form1.h"
#include "control/TapePlayer.h"
#include "control/frmCtl.h"
#include "fares/RouteRules.h"
#include "options/Options.h"
#include "passenger/BoardFares.h"
#include "passenger/PassengerWindow.h"
#include "passenger/TapeWords.h"

PassengerDisplayLink::PassengerDisplayLink(Form1& board, frmCtl& panel)
    : m_board(board), m_panel(panel) {
    for (QAction* entry : {&board.PassengerDisplayAction(), &panel.PassengerDisplayAction()})
        QObject::connect(entry, &QAction::triggered, &m_connections, [this] { Window().Open(); });
    QObject::connect(&panel, &frmCtl::boardStateChanged, &m_connections, [this] {
        if (m_window)
            m_window->StateChanged();
    });
    // A display that served at the last end serves again from the start; any other is made
    // when first opened, so the start of the program does without it.
    if (passenger::PassengerSettings::Load().running)
        Window();
}

// Defined here, where PassengerWindow is complete, as the unique_ptr must delete it. m_connections
// is declared last and so ends first: no signal reaches a window that is gone.
PassengerDisplayLink::~PassengerDisplayLink() = default;

passenger::PassengerWindow& PassengerDisplayLink::Window() {
    if (!m_window) {
        m_window = std::make_unique<passenger::PassengerWindow>();
        m_window->setStateSource([this] { return BoardState(); });
    }
    return *m_window;
}

passenger::PassengerState PassengerDisplayLink::BoardState() const {
    passenger::PassengerState state;
    const RouteState& route = m_panel.Fare().Route();
    state.cleared = m_panel.Check1().isChecked();
    state.nightFare = m_panel.Check2().isChecked();
    // Without a stop there is no current slot to read, so route, headsign and stop keep their
    // initial values.
    if (route.StopCount > 0) {
        state.route = DataIo::RouteNumberText(route.RouteText);
        state.headsign =
            m_headsigns.Headsign(m_panel.options().FareDataFolder, state.route.toInt());
        state.stop = m_panel.Fare().Table().Slot(route.CurrentStop).StopName;
    }
    state.fares = passenger::FaresOnBoard(m_board);
    const SpeechTape& tape = m_panel.tape().Tape();
    passenger::AddTapeWords(state, tape.TapeEntries(), tape.TapePos());
    return state;
}
