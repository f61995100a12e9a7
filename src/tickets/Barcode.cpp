/*
 * Paints a barcode by filling one rectangle for each bar of the encoded symbol, scaled from
 * modules to painter units and centred in the box.
 */
#include "tickets/Barcode.h"

#include <QPainter>

#include "tickets/BarcodeSymbol.h"

namespace Barcode {

bool Draw(QPainter& painter, Symbology symbology, const QString& content, const QRect& box) {
    const BarcodeSymbol::Symbol symbol = BarcodeSymbol::Encode(symbology, content);
    if (!symbol.ok())
        return false;
    const QSizeF scale = BarcodeSymbol::ScaleIn(symbology, symbol.size, box);
    // Space left over by whole-pixel scaling is split evenly: 30 modules at 3 pixels in a box 100
    // wide start 5 pixels in.
    const QPointF origin(box.x() + (box.width() - symbol.size.width() * scale.width()) / 2,
                         box.y() + (box.height() - symbol.size.height() * scale.height()) / 2);
    // Saved so that the caller's pen and brush come back after the bars.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& bar : symbol.bars) {
        painter.drawRect(QRectF(origin.x() + bar.x() * scale.width(),
                                origin.y() + bar.y() * scale.height(), bar.width() * scale.width(),
                                bar.height() * scale.height()));
    }
    painter.restore();
    return true;
}

}  // namespace Barcode
