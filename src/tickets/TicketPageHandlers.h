#pragma once

#include <QObject>

#include "tickets/TicketPageControls.h"

// The handlers of the ticket page's own controls: the use-preview check box, choosing and
// clearing the plug-in, and choosing the fixed date. Connected while this object lives.
class TicketPageHandlers : public QObject {
    Q_OBJECT
  public:
    // The control panel whose company list a plug-in fills is the program's own, found when a
    // plug-in is chosen: the options dialog that owns this page comes into being before it.
    explicit TicketPageHandlers(const TicketPageControls& controls, QObject* parent = nullptr);

    void chkUseSeiriPrev_Click(bool checked);
    void Command1_Click();
    void Command11_Click();
    void Command7_Click();

  private:
    TicketPageControls m_controls;
};
