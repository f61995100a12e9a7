/*
 * Draws bar codes on a white picture and reads them back with ScanBarcodes, so the expected value
 * is the content itself and not a stored image. One parameterized test covers the symbologies, and
 * a second checks that refused content leaves the picture as it was.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "BarcodeScan.h"
#include "tickets/Barcode.h"

namespace {

struct SymbologyCase {
    const char* name;
    Symbology symbology;
    const char* content;
    const char* scannedKind;
};

void PrintTo(const SymbologyCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DrawnBarcode : public ::testing::TestWithParam<SymbologyCase> {};

QImage whiteImage() {
    // The box used below, 300 by 120 at (10, 10), leaves 10 white pixels on each side of this
    // picture.
    QImage image(320, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace

TEST_P(DrawnBarcode, ScansBackToItsContent) {
    const SymbologyCase& c = GetParam();
    QImage image = whiteImage();
    {
        // The inner block ends the painter before the picture is scanned.
        QPainter painter(&image);
        ASSERT_TRUE(Barcode::Draw(painter, c.symbology, QString::fromUtf8(c.content),
                                  QRect(10, 10, 300, 120)));
    }
    const std::vector<ScannedCode> codes = ScanBarcodes(image);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].kind, QLatin1String(c.scannedKind));
    EXPECT_EQ(codes[0].content, QString::fromUtf8(c.content));
}

INSTANTIATE_TEST_SUITE_P(
    Barcode, DrawnBarcode,
    ::testing::Values(SymbologyCase{"Code128", Symbology::Code128, "012007003", "CODE-128"},
                      SymbologyCase{"Code128Letters", Symbology::Code128, "R12-T7", "CODE-128"},
                      SymbologyCase{"Itf", Symbology::Itf, "00120703", "I2/5"},
                      SymbologyCase{"Qr", Symbology::Qr, "R012T007S003D12-20-2026", "QR-Code"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Barcode, ContentTheSymbologyCannotHoldDrawsNothing) {
    QImage image = whiteImage();
    const QImage blank = image;
    {
        QPainter painter(&image);
        // Interleaved 2 of 5 encodes digits only, so the letters cannot be drawn.
        EXPECT_FALSE(Barcode::Draw(painter, Symbology::Itf, QStringLiteral("12AB"),
                                   QRect(10, 10, 300, 120)));
        // Even at two digits per symbol of 11 modules, 300 digits take 1650 modules, far more than
        // the 300 pixels of the box.
        EXPECT_FALSE(Barcode::Draw(painter, Symbology::Code128, QString(300, u'7'),
                                   QRect(10, 10, 300, 120)));
    }
    EXPECT_EQ(image, blank);
}
