#pragma once

#include <QString>
#include <memory>

#include "fares/FareTable.h"
#include "fares/RouteState.h"

class frmCtl;

// The fare operation of the control panel: the route set, stepping from stop to stop, the
// fare display and display clear. It owns the loaded route for the whole run. Each public
// operation catches every failure at its top and shows its message.
class FareOperation {
  public:
    explicit FareOperation(frmCtl& panel) : m_panel(panel) {}

    // "リセット": reads the route's fare file and starts it at the section. The new route, its
    // fare table and its announcements are read aside and taken together only when every check
    // passes: a refused or failed route set leaves the route in use, its tape and the board as
    // they were, and puts the route in use back on the keypad displays.
    void RouteSet(const QString& routeText, const QString& sectionText);
    // 0 back, 1 forward.
    void Step(int index);
    // Puts stop `n` on the board.
    void DispData(int n);
    void DisplayClear(bool checked);
    // Draws the ticket of the stop on the board into the preview again, as the stop's display
    // did: a plug-in chosen after a route set shows at once. Nothing before a stop is shown.
    void RedrawTicketPreview();

    const FareTable& Table() const { return *m_table; }
    const RouteState& Route() const { return m_route; }
    const QString& RouteSetDate() const { return m_routeSetDate; }

  private:
    // The operations themselves; what they raise ends them at the public entry above.
    void routeSet(const QString& routeText, const QString& sectionText);
    void step(int index);
    void showStop(int n);
    void displayClear(bool checked);
    // The message of a refused route set, with the file and the reason as its details, and
    // the route in use shown on the panel again.
    void refuse(const QString& message, const QString& details = {});
    void startSequence();
    // Redraws the ticket of stop `n` into the preview, or blanks it when the preview is off.
    void drawTicketPreview(int n);

    frmCtl& m_panel;
    // On the heap, so that a route set can fill a whole table aside and take it by a swap.
    std::unique_ptr<FareTable> m_table = std::make_unique<FareTable>();
    RouteState m_route;
    QString m_routeSetDate;
    // Counts the stops shown, so that a display that let events run can tell a newer one
    // happened meanwhile.
    quint64 m_displayGeneration = 0;
};
