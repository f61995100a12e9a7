/*
 * Checks how a ticket description in JSON is read, from both sides. The refused cases run through
 * one parameterised test, which expects a Failure with a fixed code and a telling description. The
 * remaining tests parse accepted tickets and compare the derived plug-in capabilities, the
 * elements and the text fitting values. Most inputs are built by ticketWith, which wraps element
 * text in an otherwise valid ticket, so that a refusal comes from the one part that a case
 * changes.
 */
#include <gtest/gtest.h>

#include "FailureCode.h"
#include "host/Failure.h"
#include "tickets/TicketPluginReader.h"

namespace {

// A ticket whose one element is `element`, at the size given.
QByteArray ticketWith(const QString& element, int width = 220, int height = 93) {
    // The text goes in as it stands, so an empty string gives an empty array and several elements
    // joined by commas give several entries. It is the last argument replaced, so the numbers
    // can't land in a percent sign inside it.
    return QStringLiteral(R"({"width": %1, "height": %2, "elements": [%3]})")
        .arg(width)
        .arg(height)
        .arg(element)
        .toUtf8();
}

// One input that Parse has to refuse. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct RefusedCase {
    const char* name;
    QByteArray bytes;
    // A part of the description that says why.
    const char* why;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so a failing case shows its
// name instead of a dump of its bytes.
void PrintTo(const RefusedCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class Refused : public ::testing::TestWithParam<RefusedCase> {};

}  // namespace

// Every case expects the same code, so the description is what tells one refusal from another.
TEST_P(Refused, WithInvalidPropertyValueAndTheReason) {
    const RefusedCase& c = GetParam();
    try {
        TicketPluginReader::Parse(c.bytes);
        // Reached only when Parse returns normally. Without it, an accepted ticket would pass the
        // test, since the checks below stand in the handler.
        FAIL() << "accepted";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code(), Failure::InvalidPropertyValue);
        // A substring is enough, so a case can name the key and value at fault without fixing the
        // whole message. The expected part is stored as UTF-8 bytes and has to be decoded before
        // the comparison.
        EXPECT_TRUE(failure.description().contains(QString::fromUtf8(c.why)))
            << failure.description().toStdString();
    }
}

// Several cases sit one step past a limit: 101 elements against 100, 64 * 1024 + 1 bytes, a height
// of 2001 against 2000, and eight stop names of 16 characters plus one letter, 129 against 128.
// The module case is one pixel short, since 121 modules at two pixels need 242 and the width is
// 241. For minSize the upper bound is the text's own size, so 13 fails against 12. BinaryBytes
// passes its length, because the zero byte would otherwise end the string early.
INSTANTIATE_TEST_SUITE_P(
    TicketPluginReader, Refused,
    ::testing::Values(
        RefusedCase{"BrokenJson", "{\"width\": 220,", "JSON ではありません"},
        RefusedCase{"NotAnObject", "[1, 2]", "オブジェクトではありません"},
        RefusedCase{"BinaryBytes", QByteArray("\x4d\x5a\x90\x00\x03", 5), "JSON ではありません"},
        RefusedCase{"WidthZero", ticketWith({}, 0), "width: 0 は 1 ～ 2000 の範囲外です"},
        RefusedCase{"HeightBeyond2000", ticketWith({}, 220, 2001), "height: 2001 は"},
        RefusedCase{"FractionalWidth", "{\"width\": 2.5, \"height\": 9, \"elements\": []}",
                    "整数ではありません"},
        RefusedCase{"HugeWidth", "{\"width\": 7e52, \"height\": 9, \"elements\": []}",
                    "は 1 ～ 2000 の範囲外です"},
        RefusedCase{"WidthAsText", "{\"width\": \"220\", \"height\": 9, \"elements\": []}",
                    "width: 数値ではありません"},
        RefusedCase{"NoElements", "{\"width\": 20, \"height\": 9}", "elements: ありません"},
        RefusedCase{"UnknownKey", "{\"width\": 20, \"height\": 9, \"elements\": [], \"run\": 1}",
                    "未知のキー \"run\""},
        RefusedCase{"UnknownElement", ticketWith(R"({"type": "script", "code": "x"})"),
                    "未知の要素 \"script\""},
        RefusedCase{"UnknownSymbology",
                    ticketWith(R"({"type": "barcode", "symbology": "pdf417", "x": 0, "y": 0,
                                  "width": 9, "height": 9, "content": "1"})"),
                    "symbology: 未知の値"},
        RefusedCase{"UnknownField", ticketWith(R"({"type": "text", "x": 0, "y": 0, "width": 9,
                                                   "height": 9, "text": "{fare}"})"),
                    "未知のフィールド"},
        RefusedCase{"ItfWithText",
                    ticketWith(R"({"type": "barcode", "symbology": "itf", "x": 0, "y": 0,
                                  "width": 9, "height": 9, "content": "{stop}"})"),
                    "ITF には数字しか入りません"},
        RefusedCase{"ElementOutsideRange", ticketWith(R"({"type": "frame", "x": 2001, "y": 0,
                                                          "width": 9, "height": 9})"),
                    "elements[0].x: 2001"},
        RefusedCase{"LineWidthTooLarge", ticketWith(R"({"type": "line", "x1": 0, "y1": 0,
                                                        "x2": 9, "y2": 9, "lineWidth": 50})"),
                    "lineWidth: 50"},
        RefusedCase{"TooManyElements",
                    ticketWith(QStringList(101, QStringLiteral(R"({"type": "line", "x1": 0,
                                           "y1": 0, "x2": 1, "y2": 1})"))
                                   .join(u',')),
                    "100 個を超えています"},
        RefusedCase{"LargerThan64KiB", QByteArray(64 * 1024 + 1, ' '), "バイトを超えています"},
        RefusedCase{"UnknownFit", ticketWith(R"({"type": "text", "x": 0, "y": 0, "width": 9,
                                                 "height": 9, "text": "a", "fit": "squeeze"})"),
                    "fit: 未知の値"},
        RefusedCase{"MinSizeAboveSize",
                    ticketWith(R"({"type": "text", "x": 0, "y": 0, "width": 9, "height": 9,
                                  "text": "a", "size": 12, "fit": "shrink", "minSize": 13})"),
                    "minSize: 13 は 4 ～ 12 の範囲外です"},
        RefusedCase{"MinSizeWithoutShrink",
                    ticketWith(R"({"type": "text", "x": 0, "y": 0, "width": 9, "height": 9,
                                  "text": "a", "fit": "wrap", "minSize": 6})"),
                    "minSize: \"fit\": \"shrink\" のときだけ使えます"},
        // 9 digits make a Code 128 of 121 modules, quiet zones included.
        RefusedCase{"BarcodeModuleUnderTwoPixels",
                    ticketWith(R"({"type": "barcode", "symbology": "code128", "x": 0, "y": 0,
                                  "width": 241, "height": 30,
                                  "content": "{route:3}{ticket:3}{index:3}"})"),
                    "elements[0].width: 121 モジュールの記号に 241 ピクセルでは"},
        RefusedCase{"QrModuleUnderTwoPixels",
                    ticketWith(R"({"type": "barcode", "symbology": "qr", "x": 0, "y": 0,
                                  "width": 300, "height": 40, "content": "{stop}{date}"})"),
                    "elements[0].width:"},
        // 16 characters of the checked stop name, eight times.
        RefusedCase{"BarcodeContentTooLong",
                    ticketWith(R"({"type": "barcode", "symbology": "qr", "x": 0, "y": 0,
                                  "width": 2000, "height": 2000,
                                  "content": "{stop}{stop}{stop}{stop}{stop}{stop}{stop}{stop}A"})"),
                    "elements[0].content: 埋めると 129 文字になり、128 文字を超えています"},
        RefusedCase{"StopNameInCode128",
                    ticketWith(R"({"type": "barcode", "symbology": "code128", "x": 0, "y": 0,
                                  "width": 2000, "height": 30, "content": "S{stop}"})"),
                    "elements[0].content: Code 128 では表せません"},
        RefusedCase{"JapaneseCompanyInCode128",
                    R"({"width": 220, "height": 93, "companies": ["Minami", "甲バス"], "elements": [
                          {"type": "barcode", "symbology": "code128", "x": 0, "y": 0,
                           "width": 2000, "height": 30, "content": "{company}"}]})",
                    "elements[0].content: 社名 \"甲バス\" は Code 128 では表せません"},
        RefusedCase{"StopRangeBackwards",
                    "{\"width\": 20, \"height\": 9, \"elements\": [], \"stopRange\": [9, 2]}",
                    "stopRange"}),
    [](const auto& info) { return std::string(info.param.name); });

// One ticket uses some fields and leaves others out, so the flags can be seen to come from the
// placeholders in the elements. The text gives stop and date, the first barcode route and ticket,
// the second company.
TEST(TicketPluginReader, CapabilitiesFollowTheFieldsTheTicketUses) {
    const TicketDescription ticket = TicketPluginReader::Parse(QByteArray(R"({
        "width": 300, "height": 120, "barcodeNumbering": "serial", "routeRange": 50,
        "stopRange": [2, 40], "notes": "注記", "companies": ["甲バス", "乙交通"],
        "elements": [
          {"type": "text", "x": 0, "y": 0, "width": 90, "height": 20, "text": "{stop} {date}"},
          {"type": "barcode", "symbology": "itf", "x": 0, "y": 30, "width": 200, "height": 30,
           "content": "{route:4}{ticket:2}"},
          {"type": "barcode", "symbology": "qr", "x": 210, "y": 30, "width": 80, "height": 80,
           "content": "{company}"}
        ]})"));
    // A reference into ticket, which therefore has to stay alive to the end of the test.
    const PluginInfo& info = ticket.info;
    EXPECT_EQ(info.Reserved, 0);
    EXPECT_EQ(info.PreviewWidth, 300);
    EXPECT_EQ(info.PreviewHeight, 120);
    EXPECT_EQ(info.CanPrintDate, 1);
    // The one flag expected to be off: no element contains {time}.
    EXPECT_EQ(info.CanPrintTime, 0);
    EXPECT_EQ(info.CanPrintRoute, 1);
    EXPECT_EQ(info.CanPrintStopName, 1);
    EXPECT_EQ(info.CanPrintBarcode, 1);
    // Counts barcode elements of both symbologies and leaves the text element out: three elements,
    // two barcodes.
    EXPECT_EQ(info.BarcodeCount, 2);
    EXPECT_EQ(info.RouteRangeMax, 50);
    // The value expected for "barcodeNumbering": "serial".
    EXPECT_EQ(info.BarcodeRouteMethod, 1);
    // The pair in stopRange is read as low, then high. StopRangeBackwards above shows that [9, 2]
    // is refused, not swapped.
    EXPECT_EQ(info.StopRangeLow, 2);
    EXPECT_EQ(info.StopRangeHigh, 40);
    // Expected to be on for a ticket that lists two companies and prints {company}.
    EXPECT_EQ(info.CompanySwitch, 1);
    EXPECT_EQ(ticket.notes, QStringLiteral("注記"));
    EXPECT_EQ(ticket.companies, QStringList({QStringLiteral("甲バス"), QStringLiteral("乙交通")}));
    // Fatal on a mismatch, because the next lines index into the elements.
    ASSERT_EQ(ticket.elements.size(), 3u);
    // Elements keep the order of the JSON array, so index 1 is the ITF barcode that follows the
    // text.
    EXPECT_EQ(ticket.elements[1].symbology, Symbology::Itf);
    EXPECT_EQ(ticket.elements[1].box, QRect(0, 30, 200, 30));
}

// Five text elements differ only in size, fit and minSize, so each expectation below isolates one
// rule. They travel through ticketWith as a single comma-separated string.
TEST(TicketPluginReader, TextFitAndItsLeastSize) {
    const TicketDescription ticket = TicketPluginReader::Parse(ticketWith(
        R"({"type": "text", "x": 0, "y": 0, "width": 90, "height": 20, "text": "{stop}",
            "size": 15, "fit": "shrink", "minSize": 9},
           {"type": "text", "x": 0, "y": 0, "width": 90, "height": 20, "text": "{stop}",
            "size": 15, "fit": "shrink"},
           {"type": "text", "x": 0, "y": 0, "width": 90, "height": 20, "text": "{stop}",
            "size": 6, "fit": "shrink"},
           {"type": "text", "x": 0, "y": 0, "width": 90, "height": 20, "text": "{stop}",
            "fit": "wrap"},
           {"type": "text", "x": 0, "y": 0, "width": 90, "height": 20, "text": "{stop}"})"));
    ASSERT_EQ(ticket.elements.size(), 5u);
    EXPECT_EQ(ticket.elements[0].fit, TextFit::Shrink);
    EXPECT_EQ(ticket.elements[0].minPixelSize, 9);
    // Without minSize, a shrinking text of size 15 gets the reader's default.
    EXPECT_EQ(ticket.elements[1].minPixelSize, TicketPluginReader::DefaultMinTextSize);
    // The default may not exceed the text's own size: at size 6, with no minSize given, the least
    // size is 6.
    EXPECT_EQ(ticket.elements[2].minPixelSize, 6);
    EXPECT_EQ(ticket.elements[3].fit, TextFit::Wrap);
    // Leaving "fit" out means no fitting, not shrink or wrap.
    EXPECT_EQ(ticket.elements[4].fit, TextFit::None);
}

// The accepting side of the two-pixel limit: 2 * 121 is exactly 242, so equality has to pass.
// Together with the refused width of 241 this pins the boundary to a single pixel.
TEST(TicketPluginReader, BarcodeWithRoomForTwoPixelModulesIsAccepted) {
    // The refused 9-digit Code 128 above, with two pixels for each of its 121 modules.
    const TicketDescription ticket = TicketPluginReader::Parse(
        ticketWith(R"({"type": "barcode", "symbology": "code128", "x": 0, "y": 0, "width": 242,
                       "height": 30, "content": "{route:3}{ticket:3}{index:3}"})"));
    // Parse throws on refusal, so getting here already shows acceptance. The count shows that the
    // barcode was kept as well.
    EXPECT_EQ(ticket.info.BarcodeCount, 1);
}

// Goes through Load, since a missing file is found before there are bytes to parse. Its code
// differs from the one for bad content, which lets callers tell the two apart.
TEST(TicketPluginReader, MissingFileIsNotFound) {
    EXPECT_EQ(
        failureCode([] { TicketPluginReader::Load(QStringLiteral("/nonexistent/city.4SP")); }),
        Failure::FileNotFound);
}
