#pragma once

#include <QString>
#include <optional>

#include "tickets/TicketData.h"

// The fields a ticket text or barcode content may hold: "{stop}", "{date}", "{time}",
// "{route}", "{ticket}", "{index}" (the stop's slot), "{company}", "{icFare}" and "{childFare}"
// (empty when the ticket's cell has no such fare). A number field may ask for a zero-padded
// width, as in "{ticket:3}". Braces stand for fields only.
namespace TicketFields {

// Why `pattern` cannot be filled, or nothing when it can.
std::optional<QString> Fault(const QString& pattern);

// True when `pattern` holds the field `name` (with or without a width).
bool Uses(const QString& pattern, const QString& name);

// `pattern` with each field replaced by its value; a pattern with a fault comes back as it is.
QString Fill(const QString& pattern, const TicketData& data);

}  // namespace TicketFields
