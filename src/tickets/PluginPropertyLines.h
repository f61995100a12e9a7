#pragma once

#include <QStringList>

#include "tickets/PluginInfo.h"

// The lines of the plug-in's property list on the options page: six, or ten when the plug-in
// carries barcodes.
QStringList PluginPropertyLines(const PluginInfo& info);
