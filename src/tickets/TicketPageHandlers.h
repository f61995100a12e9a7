#pragma once

#include <QObject>

#include "tickets/TicketPageControls.h"

class frmCtl;

// The handlers of the ticket page's own controls: the use-preview check box, choosing and
// clearing the plug-in, and choosing the fixed date. Connected while this object lives.
class TicketPageHandlers : public QObject {
    Q_OBJECT
  public:
    TicketPageHandlers(const TicketPageControls& controls, frmCtl& panel,
                       QObject* parent = nullptr);

    void chkUseSeiriPrev_Click(bool checked);
    void Command1_Click();
    void Command11_Click();
    void Command7_Click();

  private:
    TicketPageControls m_controls;
    frmCtl& m_panel;
};
