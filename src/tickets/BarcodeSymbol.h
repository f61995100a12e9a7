#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "tickets/TicketDescription.h"

// Barcode symbols encoded with libzint, measured in modules, and the pixels per module a box
// gives them. No drawing: the plug-in reader checks with these what the drawing will do.
namespace BarcodeSymbol {

// The fewest pixels a module may take: at one pixel a module a scanner misses codes read off
// the screen.
inline constexpr int MinModulePixels = 2;

// An encoded symbol: its dark bars and its size, quiet zones included, in modules. `error`
// says why the symbology cannot hold the content; the symbol is then empty.
struct Symbol {
    std::vector<QRectF> bars;
    QSizeF size;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

Symbol Encode(Symbology symbology, const QString& content);

// Pixels per module across and down when `symbol` is centred in `box`: whole pixels across
// where they fit, else the fraction that fills the width; a QR code stays square.
QSizeF ScaleIn(Symbology symbology, const QSizeF& symbol, const QRectF& box);

// The symbology's name as the plug-in format spells it.
QString NameOf(Symbology symbology);

}  // namespace BarcodeSymbol
