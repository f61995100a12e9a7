/*
 * Turns a plug-in path into a settings record, giving nothing when the path is empty or the reader
 * reports zero.
 */
#include "tickets/SetPlgin.h"

#include "tickets/PluginPropertyLines.h"
#include "tickets/TicketPluginCalls.h"

std::optional<PluginSetting> SetPlgin(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    PluginInfo info;
    if (ApiLib::KN4_GetPlgInfo(path, info) == 0)
        return std::nullopt;
    return PluginSetting{path, info, PluginPropertyLines(info)};
}
