#pragma once

#include <QRect>
#include <QString>

#include "tickets/TicketDescription.h"

class QPainter;

// Barcodes drawn from their libzint symbols. Every module is a whole number of pixels wide where
// the box allows it, so that a scanner reads the printed code back.
namespace Barcode {

// Draws `content` as a symbol of `symbology` centred in `box`; returns false, drawing
// nothing, when the symbology cannot hold the content.
bool Draw(QPainter& painter, Symbology symbology, const QString& content, const QRect& box);

}  // namespace Barcode
