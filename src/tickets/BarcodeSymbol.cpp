/*
 * Turns text into barcode geometry with libzint and works out how large to draw it. Encode()
 * copies the library's rectangles into a Symbol of its own, or fills in an error text instead.
 * ScaleIn() then takes that symbol's size and a box and yields the pixels per module. The two
 * share no state, so a size can be tried against several boxes after one encoding.
 */
#include "tickets/BarcodeSymbol.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace BarcodeSymbol {
namespace {

// Lets unique_ptr release the zint symbol on every return path.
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
    // For 90 modules, a length of 300 gives 3.33, floored to 3, while a length of 45 gives 0.5 and
    // is kept, as flooring would make it 0.
    return scale >= 1 ? std::floor(scale) : scale;
}

}  // namespace

Symbol Encode(Symbology symbology, const QString& content) {
    Symbol result;
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        result.error = QStringLiteral("バーコードを作れません");
        return result;
    }
    symbol->symbology = zintSymbology(symbology);
    // Tells zint that the input is UTF-8, matching the conversion below.
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    // At half scale one vector unit is one module.
    symbol->scale = 0.5f;
    // Code 128 and ITF carry their quiet zones; QR gets its four modules from the margin.
    symbol->output_options = BARCODE_QUIET_ZONES;
    const QByteArray utf8 = content.toUtf8();
    const int status = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
        static_cast<int>(utf8.size()), 0);
    // Statuses below ZINT_ERROR are warnings, and the symbol is still used.
    if (status >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0 ||
        symbol->vector->height <= 0) {
        const QString detail = QString::fromUtf8(symbol->errtxt);
        result.error =
            detail.isEmpty()
                ? QStringLiteral("%1 では表せません").arg(NameOf(symbology))
                : QStringLiteral("%1 では表せません（%2）").arg(NameOf(symbology), detail);
        return result;
    }
    // The vector belongs to the zint symbol and is freed with it, so its size and rectangles are
    // copied out.
    const zint_vector& vector = *symbol->vector;
    result.size = QSizeF(vector.width, vector.height);
    for (const zint_vector_rect* rect = vector.rectangles; rect; rect = rect->next)
        result.bars.emplace_back(rect->x, rect->y, rect->width, rect->height);
    return result;
}

QSizeF ScaleIn(Symbology symbology, const QSizeF& symbol, const QRectF& box) {
    if (symbology == Symbology::Qr) {
        // The shorter side of the box limits the square, and one scale serves both directions.
        const qreal scale = moduleScale(std::min(box.width(), box.height()), symbol.width());
        return {scale, scale};
    }
    // Only the width is held to whole pixels; the bars are stretched to the full height of the
    // box.
    return {moduleScale(box.width(), symbol.width()), box.height() / symbol.height()};
}

QString NameOf(Symbology symbology) {
    switch (symbology) {
        case Symbology::Itf:
            return QStringLiteral("ITF");
        case Symbology::Qr:
            return QStringLiteral("QR");
        case Symbology::Code128:
            break;
    }
    return QStringLiteral("Code 128");
}

}  // namespace BarcodeSymbol
