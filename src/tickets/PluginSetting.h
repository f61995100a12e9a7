#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "tickets/PluginInfo.h"

// A plug-in file as its options page and the control panel show it.
struct PluginSetting {
    QString path;
    PluginInfo info;
    // The page's property list.
    QStringList propertyLines;
};

// Describes the plug-in at `path`; nothing when the path is empty or the file refused.
std::optional<PluginSetting> DescribePlugin(const QString& path);

// Why the plug-in at `path` is refused, as its reader found it; empty when it is accepted.
QString PluginRefusal(const QString& path);

// The box "プラグインロードエラー" of a refused plug-in, with the file and the reason.
void ShowPluginRefused(const QString& path);
