/*
 * Reads the bar codes in a picture with zbar and returns the kind and content of each symbol
 * found, so that a test can judge a drawing by what a scanner makes of it.
 */
#include "BarcodeScan.h"

#include <zbar.h>

#include <memory>

using namespace zbar;

std::vector<ScannedCode> ScanBarcodes(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // zbar wants the rows without padding.
    QByteArray pixels;
    // QImage aligns each row to four bytes, so a row 150 pixels wide takes 152. Appending just the
    // width leaves the two spare bytes out.
    for (int y = 0; y < gray.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(gray.constScanLine(y)), gray.width());

    const std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)> scanner(
        zbar_image_scanner_create(), zbar_image_scanner_destroy);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    const std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)> picture(zbar_image_create(),
                                                                               zbar_image_destroy);
    zbar_image_set_format(picture.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(picture.get(), static_cast<unsigned>(gray.width()),
                        static_cast<unsigned>(gray.height()));
    // The null cleanup handler leaves the bytes in the ownership of `pixels`, which is declared
    // before `picture` and therefore outlives it.
    zbar_image_set_data(picture.get(), pixels.constData(),
                        static_cast<unsigned long>(pixels.size()), nullptr);
    zbar_scan_image(scanner.get(), picture.get());

    std::vector<ScannedCode> codes;
    // When no symbol was found the first one is null, and the result stays empty.
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(picture.get()); symbol;
         symbol = zbar_symbol_next(symbol)) {
        codes.push_back({QString::fromLatin1(zbar_get_symbol_name(zbar_symbol_get_type(symbol))),
                         QString::fromUtf8(zbar_symbol_get_data(symbol))});
    }
    return codes;
}
