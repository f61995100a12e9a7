#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "drive/BusModel.h"
#include "drive/FareTierOptions.h"
#include "drive/RouteHeadsigns.h"
#include "drive/StopAnnouncer.h"
#include "fares/FareTable.h"

struct Options;

namespace drive {

class TapePlayer;

// The drive of the bus: the route set, stepping from stop to stop, the night switch, display
// clear and the tape's steps. It owns the loaded route for the whole run and reports what must
// be shown through its model. Each operation the driver starts catches every failure at its top
// and shows its message.
class BusDrive : public QObject {
    Q_OBJECT
  public:
    BusDrive(const Options& options, TapePlayer& tape);
    ~BusDrive() override;

    const BusModel& model() const { return m_model; }
    const BusState& state() const { return m_model.state(); }
    TapePlayer& tape() { return m_tape; }

    // "リセット": reads the route's fare file and starts it at the section. The new route, its
    // fare table and its announcements are read aside and taken together only when every check
    // passes: a refused or failed route set leaves the route in use, its tape and the board as
    // they were, and reports `routeRefused`.
    void setRoute(const QString& routeText, const QString& sectionText);
    // "データ送り" and "データ戻し": one stop on or back, with the step sound; nothing past the
    // last stop or before the first.
    void stepForward();
    void stepBack();
    // Shows stop `n` of the route.
    void showStop(int n);
    // "表示消去": blanks the board, or shows the stop again.
    void setDisplayCleared(bool cleared);
    // "深夜料金": the stops shown from now on show doubled fares.
    void setNightFare(bool night);
    // How child fares are rounded; taken from the next stop shown.
    void setFareTiers(const FareTierOptions& tiers) { m_tiers = tiers; }
    const FareTierOptions& fareTiers() const { return m_tiers; }
    // The plug-in's company the ticket is drawn for, -1 for none; taken at the next drawing.
    void setCompany(int company);
    // Draws the ticket of the stop shown again (a plug-in was chosen); nothing before a stop
    // is shown.
    void redrawTicket();
    // Gives the stop name of the stop in use to the display again, so that changed display
    // options take effect on it at once.
    void showStopNameAgain();
    // The tape's "送り" and "戻し": the entry spoken, then a step when the entry the tape stands
    // on after the move says so (also when it could not move).
    void tapeForward();
    void tapeBack();
    // The stop button, pressed by the driver's key, a window's menu or a passenger's phone: the
    // first press since the lamp went out lights "とまります" and sounds the chime and the
    // sentence; further presses do nothing. Nothing before a route set or while the display is
    // cleared. "データ送り", a route set and a display clear put the lamp out.
    void requestStop();
    StopAnnouncer& stopAnnouncer() { return m_stopAnnouncer; }

    const FareTable& table() const { return *m_table; }
    // The route's IC fares; nothing when it has no IC fare file or the file was refused.
    const FareTable* icTable() const { return m_icTable.get(); }
    const RouteState& route() const { return state().route; }
    // The date of the last route set, as the tickets print it when the date is kept from it.
    const QString& routeSetDate() const { return m_routeSetDate; }

  signals:
    // A route set was refused or failed: the keypad shows the route in use again.
    void routeRefused();

  private:
    void routeSet(const QString& routeText, const QString& sectionText);
    void step(bool forward);
    void show(int n);
    void displayClear(bool cleared);
    void refuse(const QString& message, const QString& details = {});
    void startSequence();
    std::optional<TicketShow> ticketFor(int n, const CellFares& ticketCell) const;
    void putOutStopLamp();

    const Options& m_options;
    TapePlayer& m_tape;
    BusModel m_model;
    StopAnnouncer m_stopAnnouncer;
    // On the heap, so that a route set can fill a whole table aside and take it by a swap.
    std::unique_ptr<FareTable> m_table = std::make_unique<FareTable>();
    std::unique_ptr<FareTable> m_icTable;
    FareTierOptions m_tiers;
    QString m_routeSetDate;
    int m_company = -1;
    // Read again only when routes.csv changes.
    RouteHeadsigns m_headsigns;
    // Counts the stops shown, so that a display that let events run can tell a newer one
    // happened meanwhile.
    quint64 m_displayGeneration = 0;
};

}  // namespace drive
