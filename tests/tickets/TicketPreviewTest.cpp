/*
 * Checks the ticket preview through the panel of a started program, reading back the image it
 * painted. The fixture writes a fare file and a plug-in into a temporary folder and points the
 * options there; most tests then set a route or step the drive. The plug-in paints its inputs as a
 * QR code, so scanning the image tells which date, time, route, ticket, index and company reached
 * it. The remaining checks cover the toggle that widens the panel and the preview's copy menu.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include "BarcodeScan.h"
#include "FakeClock.h"
#include "FareBytes.h"
#include "StartedProgram.h"
#include "tickets/TicketPreview.h"

namespace {

// A plug-in whose one QR code carries every value it was handed.
const QByteArray Probe = R"({"width": 240, "height": 240, "companies": ["Kita", "Minami"],
    "elements": [{"type": "barcode", "symbology": "qr", "x": 0, "y": 0, "width": 240,
    "height": 240, "content": "{date}|{time}|{route}|{ticket}|{index}|{company}"}]})";

// No route is set here: a test changes its options first and then calls setRoute, which paints the
// first ticket.
class PreviewStep : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        writeFile(QStringLiteral("12.hy3"), FareBytes::route(5));
        writeFile(QStringLiteral("probe.4SP"), Probe);
        options().FareDataFolder = folder.path();
        options().UseTicketPreview = 1;
        options().TicketPluginFile = folder.filePath(QStringLiteral("probe.4SP"));
        panel().ticketPreview().resize(240, 240);
    }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        // ASSERT_TRUE leaves only this helper, so SetUp goes on to its next line; googletest then
        // skips the test body because SetUp had a fatal failure.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // What the plug-in was handed at the last stop shown, as its QR code reads.
    QString handed() {
        const std::vector<ScannedCode> codes = ScanBarcodes(panel().ticketPreview().Image());
        // Checking the size first keeps codes[0] valid on a blank image, and the fixed text makes
        // a failed comparison readable.
        return codes.size() == 1 ? codes[0].content : QStringLiteral("(no single code)");
    }

    bool blank() {
        const QImage& image = panel().ticketPreview().Image();
        // QImage's == counts a different size or format as unequal, so the white image copies
        // both.
        QImage white(image.size(), image.format());
        white.fill(Qt::white);
        return image == white;
    }

    QTemporaryDir folder;
    FakeClock clock;
};

struct DateModeCase {
    const char* name;
    // One entry is -1 and the others 0. The first gives the date at each stop, the second the date
    // when the route was set, the third the fixed text unchanged.
    std::array<qint16, 3> flags;
    const char* dateBeforeMidnight;
    const char* dateAfterMidnight;
};

// googletest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const DateModeCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DateMode : public PreviewStep, public ::testing::WithParamInterface<DateModeCase> {};

}  // namespace

// In the second case the route is set at 23:59:50 on the 20th and stepped at 00:00:10 on the 21st:
// the time moves on, the date stays 12-20-2026.
TEST_P(DateMode, AcrossMidnight) {
    const DateModeCase& c = GetParam();
    options().TicketDateModeFlags = c.flags;
    options().TicketFixedDate = QStringLiteral("2009/04/09");
    clock.time = QDateTime(QDate(2026, 12, 20), QTime(23, 59, 50));
    // The leading zeros go: "00012" loads 12.hy3 and reaches the plug-in as 12. No company is
    // chosen, so the text ends with an empty field.
    panel().drive().setRoute(QStringLiteral("00012"), QStringLiteral("2"));
    EXPECT_EQ(handed(), QStringLiteral("%1|23:59:50|12|2|2|").arg(c.dateBeforeMidnight));

    clock.time = QDateTime(QDate(2026, 12, 21), QTime(0, 0, 10));
    panel().drive().stepForward();
    EXPECT_EQ(handed(), QStringLiteral("%1|00:00:10|12|3|3|").arg(c.dateAfterMidnight));
}

INSTANTIATE_TEST_SUITE_P(
    PreviewStep, DateMode,
    ::testing::Values(DateModeCase{"SystemDateAtEachStop", {-1, 0, 0}, "12-20-2026", "12-21-2026"},
                      DateModeCase{
                          "SystemDateOfTheRouteSet", {0, -1, 0}, "12-20-2026", "12-20-2026"},
                      DateModeCase{"FixedDateAsShown", {0, 0, -1}, "2009/04/09", "2009/04/09"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewStep, ChosenCompanyReachesThePluginAtTheNextStop) {
    panel().companyList().addItems({QStringLiteral("Kita"), QStringLiteral("Minami")});
    panel().companyList().setCurrentIndex(1);
    panel().drive().setRoute(QStringLiteral("12"), QStringLiteral("1"));
    EXPECT_TRUE(handed().endsWith(QStringLiteral("|12|1|1|Minami")));
}

TEST_F(PreviewStep, UncheckingThePreviewBlanksItAtTheNextStop) {
    panel().drive().setRoute(QStringLiteral("12"), QStringLiteral("1"));
    // Without this check the last one would also pass on a preview that had never been painted.
    ASSERT_FALSE(blank());
    options().UseTicketPreview = 0;
    EXPECT_FALSE(blank());  // no immediate effect
    panel().drive().stepForward();
    EXPECT_TRUE(blank());
}

TEST_F(PreviewStep, ToggleWidensThePanelAlsoWhenSetFromCode) {
    QPushButton& toggle = panel().previewToggle();
    // setChecked emits toggled but not clicked, so this covers a change of state without a click;
    // click() below then unchecks it again.
    toggle.setChecked(true);
    EXPECT_EQ(panel().width(), 600);
    EXPECT_EQ(toggle.text(), QStringLiteral("<<"));
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("整理券プレビューを隠します\nキー: P"));
    toggle.click();
    EXPECT_EQ(panel().width(), 359);
    EXPECT_EQ(toggle.text(), QStringLiteral(">>"));
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("整理券プレビューを開きます\nキー: P"));
}

TEST_F(PreviewStep, RightButtonOnThePreviewOnlyOffersTheCopy) {
    panel().drive().setRoute(QStringLiteral("12"), QStringLiteral("1"));
    panel().previewToggle().setChecked(true);
    panel().show();
    auto rightPress = [](QWidget& widget) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          widget.mapToGlobal(QPointF(5, 5)), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
    };
    // The panel comes before the preview, while the menu has not yet been open, so a visible menu
    // here could only come from this press.
    rightPress(panel());
    EXPECT_FALSE(panel().previewMenu().isVisible());
    rightPress(panel().ticketPreview());
    EXPECT_TRUE(panel().previewMenu().isVisible());
    ASSERT_EQ(panel().previewMenu().actions().size(), 1);
    EXPECT_EQ(panel().previewMenu().actions()[0]->text(), QStringLiteral("コピー(&C)"));
    panel().previewMenu().hide();

    panel().previewCopyAction().trigger();
    const QImage copied = QApplication::clipboard()->image();
    // The clipboard may give the image back in another format, which == would count as a
    // difference.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), panel().ticketPreview().Image());
}
