#include "app/PassengerDisplayLink.h"

#include <QAction>

#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "drive/BusDrive.h"
#include "fares/RouteRules.h"
#include "options/Options.h"
#include "passenger/BoardFares.h"
#include "passenger/PassengerWindow.h"
#include "passenger/TapeWords.h"

PassengerDisplayLink::PassengerDisplayLink(FareBoardWindow& board, ControlPanel& panel)
    : m_board(board), m_panel(panel) {
    for (QAction* entry : {&board.PassengerDisplayAction(), &panel.PassengerDisplayAction()})
        QObject::connect(entry, &QAction::triggered, &m_connections, [this] { Window().Open(); });
    // A stop shown, a display cleared and one shown again each end with the stop name:
    // passengers see them then, with the night switch and the stop lamp at once, and nothing of
    // the lamp test.
    QObject::connect(&panel.drive().model(), &drive::BusModel::changed, &m_connections,
                     [this](const drive::BusState& state, drive::BusParts parts) {
                         const drive::BusParts shown = drive::BusPart::StopName |
                                                       drive::BusPart::NightFare |
                                                       drive::BusPart::StopRequest;
                         if (m_window && (parts & shown) && !state.lampTest)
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
        m_window = std::make_unique<passenger::PassengerWindow>(&m_panel);
        m_window->setStateSource([this] { return BoardState(); });
        // A passenger's press is the driver's "T".
        QObject::connect(m_window.get(), &passenger::PassengerWindow::stopRequested, &m_connections,
                         [this] { m_panel.StopButtonAction().trigger(); });
    }
    return *m_window;
}

passenger::PassengerState PassengerDisplayLink::BoardState() const {
    passenger::PassengerState state;
    const drive::BusState& bus = m_panel.drive().state();
    state.cleared = bus.cleared;
    state.nightFare = bus.nightFare;
    state.stopRequested = bus.stopRequested;
    if (bus.route.StopCount > 0) {
        state.route = fares::RouteNumberText(bus.route.RouteText);
        state.headsign = bus.headsign;
        state.stop = bus.stopName;
    }
    passenger::ShowFaresOnBoard(state, m_board, bus, m_panel.drive().fareTiers().childUnit);
    passenger::AddTapeWords(state, bus.tape.entries, bus.tape.position);
    return state;
}
