#pragma once

#include <QImage>

#include "tickets/TicketData.h"
#include "tickets/TicketDescription.h"

// Draws a described ticket in black onto whatever the image already holds.
namespace TicketDrawing {

void Draw(QImage& image, const TicketDescription& ticket, const TicketData& data);

}  // namespace TicketDrawing
