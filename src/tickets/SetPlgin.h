#pragma once

#include <QString>

#include "tickets/TicketPageControls.h"

class frmCtl;

// Sets the plug-in at `path` on the options page (its notes and its property list) and on the
// control panel (the preview's size and, when it offers them, its company names); either may be
// nullptr when that window does not take it now. 2 when accepted; 0 when the path is empty or
// the file refused, and then nothing changes.
int SetPlgin(const QString& path, TicketPageControls* controls, frmCtl* panel);
