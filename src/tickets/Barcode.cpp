#include "tickets/Barcode.h"

#include <zint.h>

#include <QPainter>
#include <cmath>
#include <memory>

namespace Barcode {
namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

int zintSymbology(Symbology symbology) {
    switch (symbology) {
        case Symbology::Itf:
            return BARCODE_C25INTER;
        case Symbology::Qr:
            return BARCODE_QRCODE;
        case Symbology::Code128:
            break;
    }
    return BARCODE_CODE128;
}

// Whole pixels per module when they fit, else the fraction that fills the length.
qreal moduleScale(qreal length, qreal modules) {
    const qreal scale = length / modules;
    return scale >= 1 ? std::floor(scale) : scale;
}

}  // namespace

bool Draw(QPainter& painter, Symbology symbology, const QString& content, const QRect& box) {
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return false;
    symbol->symbology = zintSymbology(symbology);
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    // At half scale one vector unit is one module.
    symbol->scale = 0.5f;
    // Code 128 and ITF carry their quiet zones; QR gets its four modules from the margin.
    symbol->output_options = BARCODE_QUIET_ZONES;
    const QByteArray utf8 = content.toUtf8();
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
        static_cast<int>(utf8.size()), 0);
    if (result >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0 ||
        symbol->vector->height <= 0)
        return false;

    const zint_vector& vector = *symbol->vector;
    qreal scaleX = moduleScale(box.width(), vector.width);
    qreal scaleY = box.height() / vector.height;
    if (symbology == Symbology::Qr) {
        scaleX = moduleScale(std::min(box.width(), box.height()), vector.width);
        scaleY = scaleX;
    }
    const QPointF origin(box.x() + (box.width() - vector.width * scaleX) / 2,
                         box.y() + (box.height() - vector.height * scaleY) / 2);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect* rect = vector.rectangles; rect; rect = rect->next) {
        painter.drawRect(QRectF(origin.x() + rect->x * scaleX, origin.y() + rect->y * scaleY,
                                rect->width * scaleX, rect->height * scaleY));
    }
    painter.restore();
    return true;
}

}  // namespace Barcode
