#include "tickets/SetPlgin.h"

#include <QListWidget>

#include "control/frmCtl.h"
#include "host/TicketPluginCalls.h"
#include "tickets/PluginPropertyLines.h"
#include "tickets/TicketPreview.h"

int SetPlgin(const QString& path, TicketPageControls* controls, frmCtl* panel) {
    if (path.isEmpty())
        return 0;
    PluginInfo info;
    if (ApiLib::KN4_GetPlgInfo(path, info) == 0)
        return 0;
    if (controls) {
        ApiLib::KN4_SetPlgComment(path, controls->txtPlginComment);
        controls->List1.clear();
        controls->List1.addItems(PluginPropertyLines(info));
    }
    if (panel) {
        panel->picSeirikenPrev().resize(info.PreviewWidth, info.PreviewHeight);
        if (info.CompanySwitch > 0)
            ApiLib::KN4_SetCorpAddList(path, panel->Combo1());
    }
    return 2;
}
