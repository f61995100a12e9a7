#pragma once

#include <QString>

#include "tickets/PluginInfo.h"
#include "tickets/TicketData.h"

class QComboBox;
class QImage;
class QPlainTextEdit;

// The host library's calls for ticket plug-ins. A plug-in file is a description that the
// library reads at each call; nothing in it is run. A refused file changes nothing.
namespace tickets {

// Non-zero when `path` is a usable plug-in; `info` is then filled.
qint32 ReadPluginInfo(const QString& path, PluginInfo& info);

// Writes the plug-in's notes into `box`.
qint32 ShowPluginNotes(const QString& path, QPlainTextEdit& box);

// Adds the plug-in's company names to `list`.
qint32 AddCompanyNames(const QString& path, QComboBox& list);

// Draws the ticket into `image`; `company` is an index into the plug-in's company names, -1
// for none; `fares` fill "{icFare}" and "{childFare}". The result is 0 when the file was refused.
qint32 DrawTicket(const QString& path, QImage& image, const QString& stopName, const QString& date,
                  const QString& time, qint32 route, qint16 ticketNumber, qint16 stopIndex,
                  qint16 company, const TicketFares& fares = {});

}  // namespace tickets
