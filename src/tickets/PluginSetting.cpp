/*
 * Turns a plug-in path into its capabilities with their property lines, or into the reason it is
 * refused. DescribePlugin gives no reason with its empty result. ShowPluginRefused therefore has
 * PluginRefusal load the file again to obtain one.
 */
#include "tickets/PluginSetting.h"

#include <QDir>

#include "host/Failure.h"
#include "host/Modal.h"
#include "tickets/PluginPropertyLines.h"
#include "tickets/TicketPluginCalls.h"
#include "tickets/TicketPluginReader.h"

std::optional<PluginSetting> DescribePlugin(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    PluginInfo info;
    if (tickets::ReadPluginInfo(path, info) == 0)
        return std::nullopt;
    return PluginSetting{path, info, PluginPropertyLines(info)};
}

QString PluginRefusal(const QString& path) {
    if (path.isEmpty())
        return QStringLiteral("プラグインが選ばれていません");
    try {
        TicketPluginReader::Load(path);
        // Load is called only for the Failure it may throw; empty text means it threw none.
        return {};
    } catch (const Failure& failure) {
        return failure.description();
    }
}

void ShowPluginRefused(const QString& path) {
    host::showMessage(
        QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"),
        QStringLiteral("プラグインロードエラー"), host::MessageIcon::Error,
        host::MessageButtons::Ok,
        host::FileFailureDetails(QDir::toNativeSeparators(path), PluginRefusal(path)));
}
