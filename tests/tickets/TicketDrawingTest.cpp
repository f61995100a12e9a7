/*
 * Draws tickets into pictures in memory and judges them by their pixels and by what a barcode
 * scanner reads back. Most tests first ask the plug-in for its preview size, make a white picture
 * of that size and draw one stop on it. Pictures that differ in a single input are then compared
 * box by box, which ties each input to its place on the ticket. The last test skips the plug-in
 * file and draws a description built by hand.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "BarcodeScan.h"
#include "fares/FareFileReader.h"
#include "tickets/TicketDrawing.h"
#include "tickets/TicketPluginCalls.h"

namespace {

const QString City = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/city.4SP");
const QString Rural = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/rural.4SP");

// The ticket a plug-in draws on a white picture of its own size.
QImage render(const QString& plugin, const QString& stop, qint16 ticket, qint16 company = -1) {
    PluginInfo info;
    // The function returns a picture, so it can't use the ASSERT checks, which return without a
    // value; a failed check here is recorded and drawing goes on.
    EXPECT_NE(tickets::ReadPluginInfo(plugin, info), 0);
    QImage image(info.PreviewWidth, info.PreviewHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Route 12 and index 3 are fixed for all pictures made here; only stop, ticket number and
    // company vary.
    EXPECT_EQ(tickets::DrawTicket(plugin, image, stop, QStringLiteral("12-20-2026"),
                                  QStringLiteral("07:45:00"), 12, ticket, 3, company),
              1);
    return image;
}

// Counts pixels darker than mid grey, so faint smoothing at the edges of letters is left out.
// QRect's bottom and right are the last pixels inside the box, hence the inclusive loops.
int darkPixels(const QImage& image, const QRect& box) {
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

// Compares the pixels of one box only, so a change elsewhere on the ticket doesn't matter.
bool sameIn(const QImage& a, const QImage& b, const QRect& box) {
    return a.copy(box) == b.copy(box);
}

// Where the city sample puts the ticket number and the stop name.
const QRect CityTicketBox(4, 20, 92, 66);
const QRect CityStopBox(104, 10, 110, 26);

}  // namespace

TEST(TicketDrawing, CitySampleDrawsTheNumberAndTheStopInTheirBoxes) {
    const QImage base = render(City, QStringLiteral("市役所前"), 7);
    // Moves each side in by two pixels, to 88 by 62, so that anything drawn along the edge of the
    // box isn't taken for the number.
    EXPECT_GT(darkPixels(base, CityTicketBox.adjusted(2, 2, -2, -2)), 100);
    EXPECT_GT(darkPixels(base, CityStopBox), 40);

    // Only the ticket number changes, so the number's box must differ and the stop's box must
    // match to the pixel.
    const QImage otherNumber = render(City, QStringLiteral("市役所前"), 8);
    EXPECT_FALSE(sameIn(base, otherNumber, CityTicketBox));
    EXPECT_TRUE(sameIn(base, otherNumber, CityStopBox));

    // The reverse: a new stop name may not touch the number's box.
    const QImage otherStop = render(City, QStringLiteral("中央病院"), 7);
    EXPECT_FALSE(sameIn(base, otherStop, CityStopBox));
    EXPECT_TRUE(sameIn(base, otherStop, CityTicketBox));
}

TEST(TicketDrawing, RuralSampleBarcodesScanBackToTheStop) {
    // With route 12, ticket 7 and index 3 the CODE-128 reads 0012, 07 and 03 in a row, and the QR
    // code reads R012, T007, S003 and the date.
    const QImage ticket = render(Rural, QStringLiteral("上原"), 7, 1);
    const std::vector<ScannedCode> codes = ScanBarcodes(ticket);
    ASSERT_EQ(codes.size(), 2u);
    QStringList read;
    for (const ScannedCode& code : codes)
        read << code.kind + u' ' + code.content;
    // Sorted so that the order in which the scanner finds the symbols doesn't matter; "CODE-128"
    // then comes before "QR-Code".
    read.sort();
    EXPECT_EQ(read, QStringList({QStringLiteral("CODE-128 00120703"),
                                 QStringLiteral("QR-Code R012T007S003D12-20-2026")}));
}

TEST(TicketDrawing, CompanyIndexChoosesTheName) {
    // The company name stands at the top right of the rural sample.
    const QRect companyBox(86, 3, 140, 16);
    // Index -1 means no company, so the box must be wholly free of dark pixels.
    const QImage none = render(Rural, QStringLiteral("上原"), 7, -1);
    EXPECT_EQ(darkPixels(none, companyBox), 0);
    EXPECT_GT(darkPixels(render(Rural, QStringLiteral("上原"), 7, 0), companyBox), 20);
    // The rural sample lists three companies, so 2 is the last valid index and 3 is the first one
    // past it.
    EXPECT_EQ(render(Rural, QStringLiteral("上原"), 7, 3), none);  // past the list: none
}

TEST(TicketDrawing, RefusedPluginDrawsNothing) {
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The copy shares its pixels with `image` until one of them is written to, so drawing into
    // `image` would leave this one white.
    const QImage blank = image;
    EXPECT_EQ(
        tickets::DrawTicket(QStringLiteral("/nonexistent.4SP"), image, {}, {}, {}, 1, 1, 1, -1), 0);
    EXPECT_EQ(image, blank);
}

TEST(TicketDrawing, EverySampleStopsTicketScansAtOnePixelToAPixel) {
    int tickets = 0;
    for (const char* route : {"1.hy3", "31.hy3"}) {
        fares::FareFileReader reader(QStringLiteral(FAREBOARD_SAMPLES_DIR "/") +
                                     QLatin1String(route));
        const std::vector<FareRecord> stops = reader.ReadRecords();
        for (size_t i = 0; i < stops.size(); ++i) {
            // The index is the stop's place in its own route file, counted from 1, and starts
            // again with the second file.
            const qint16 index = static_cast<qint16>(i + 1);
            PluginInfo info;
            ASSERT_NE(tickets::ReadPluginInfo(Rural, info), 0);
            QImage image(info.PreviewWidth, info.PreviewHeight, QImage::Format_RGB32);
            image.fill(Qt::white);
            // Route 31 is passed for the stops of both files, which is why the expected texts
            // below hold it as a constant.
            tickets::DrawTicket(Rural, image, stops[i].StopName, QStringLiteral("12-20-2026"),
                                QStringLiteral("07:45:00"), 31, stops[i].TicketNumber, index, 2);
            QStringList read;
            for (const ScannedCode& code : ScanBarcodes(image))
                read << code.kind + u' ' + code.content;
            read.sort();
            // For ticket 7 at index 3 this gives "00310703" and "R031T007S003D12-20-2026": the
            // same numbers, padded to different widths in the two symbols.
            EXPECT_EQ(read, QStringList({QStringLiteral("CODE-128 %1%2%3")
                                             .arg(31, 4, 10, QLatin1Char('0'))
                                             .arg(stops[i].TicketNumber, 2, 10, QLatin1Char('0'))
                                             .arg(index, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("QR-Code R031T%1S%2D12-20-2026")
                                             .arg(stops[i].TicketNumber, 3, 10, QLatin1Char('0'))
                                             .arg(index, 3, 10, QLatin1Char('0'))}))
                << stops[i].StopName.toStdString();
            ++tickets;
        }
    }
    // Makes sure that the stops of both files were really drawn and scanned.
    EXPECT_EQ(tickets, 33);
}

TEST(TicketDrawing, TextDrawsNothingOutsideItsBox) {
    TicketElement text;
    // The name has eleven full-width characters, about 176 pixels at size 16, for a box only 40
    // wide and 20 high. The picture leaves at least 10 pixels free on every side, where text
    // running over would show.
    text.box = QRect(20, 10, 40, 20);
    text.pattern = QStringLiteral("若葉台ニュータウン中央");
    text.pixelSize = 16;
    text.align = TextAlign::Center;
    TicketDescription ticket;
    ticket.elements.push_back(text);
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Empty data is enough, as the pattern holds no fields.
    TicketDrawing::Draw(image, ticket, TicketData{});
    EXPECT_GT(darkPixels(image, text.box), 20);
    int outside = darkPixels(image, image.rect()) - darkPixels(image, text.box);
    EXPECT_EQ(outside, 0);
}
