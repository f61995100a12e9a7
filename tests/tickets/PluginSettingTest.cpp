/*
 * Runs plug-in files through the steps by which the settings load hands a stored plug-in to the
 * page and the panel, then checks both. Each table case puts its bytes at a path, calls
 * DescribePlugin and, if a setting comes back, passes it to the page and then to the panel. A
 * refusal must leave the list, the notes and the preview's size as they were. The separate test at
 * the end reads one path through three different contents to show that no earlier description is
 * reused.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "StartedProgram.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/TicketPage.h"
#include "tickets/PluginSetting.h"
#include "tickets/TicketPluginCalls.h"
#include "tickets/TicketPreview.h"

namespace {

// A sample that can't be opened gives a null array, which the table test takes as "no file at the
// path"; the case then fails on its result of 2.
QByteArray sample(const char* name) {
    QFile file(QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Six lines only: a ticket without barcodes gets no lines for barcode count, numbering, route
// range or stop range, which the two lists below have.
const QStringList CityLines = {
    QStringLiteral("日付の印字 ---> 可能"),     QStringLiteral("時刻の印字 ---> 不可"),
    QStringLiteral("系統番号の印字 ---> 不可"), QStringLiteral("停名の印字 ---> 可能"),
    QStringLiteral("バーコード印字 ---> 不可"), QStringLiteral("社名切り替え:---> 不可"),
};

const QStringList RuralLines = {
    QStringLiteral("日付の印字 ---> 可能"),
    QStringLiteral("時刻の印字 ---> 可能"),
    QStringLiteral("系統番号の印字 ---> 可能"),
    QStringLiteral("停名の印字 ---> 可能"),
    QStringLiteral("バーコード印字 ---> 可能"),
    QStringLiteral("バーコード本数 ---> 2"),
    QStringLiteral("バーコード系統方式 ---> 系統番号＋往復フラグ"),
    QStringLiteral("設定可能な系統範囲 ---> 1 ～ 999"),
    QStringLiteral("停留所認識範囲 ---> 1 ～ 99"),
    QStringLiteral("社名切り替え:---> 可能"),
};

// The route number counts as printable although it stands only in the barcode's content, and the
// route range of 1 to 30 follows the file's routeRange.
const QStringList SerialLines = {
    QStringLiteral("日付の印字 ---> 不可"),
    QStringLiteral("時刻の印字 ---> 不可"),
    QStringLiteral("系統番号の印字 ---> 可能"),
    QStringLiteral("停名の印字 ---> 不可"),
    QStringLiteral("バーコード印字 ---> 可能"),
    QStringLiteral("バーコード本数 ---> 1"),
    QStringLiteral("バーコード系統方式 ---> 連番式"),
    QStringLiteral("設定可能な系統範囲 ---> 1 ～ 30"),
    QStringLiteral("停留所認識範囲 ---> 1 ～ 301"),
    QStringLiteral("社名切り替え:---> 不可"),
};

// One barcode fills the whole ticket. ITF encodes digits in pairs, so the route is padded to the
// even width of four.
const QByteArray SerialItf = R"({"width": 180, "height": 60, "barcodeNumbering": "serial",
    "routeRange": 30, "elements": [{"type": "barcode", "symbology": "itf", "x": 0, "y": 0,
    "width": 180, "height": 60, "content": "{route:4}"}]})";

// What the page showed before the call; a refused plug-in leaves it so.
const QStringList EarlierLines = {QStringLiteral("earlier")};

// One plug-in file and what the page and the panel must show after it.
struct DescribePluginCase {
    const char* name;
    QByteArray file;  // null: no file at the path
    bool emptyPath;
    // 2 for a plug-in that is described, 0 for one that is refused.
    int result;
    QStringList lines;
    // Refused cases expect 220 by 93, the size the preview keeps when no plug-in reaches it. The
    // city sample has the same size, so its list lines are what tell it from a refusal.
    QSize previewSize;
    int companies;
};

// GoogleTest prints a parameter through this function; without it a failure would show the
// struct's raw bytes.
void PrintTo(const DescribePluginCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// StartedProgram is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class DescribePluginOnPage : public StartedProgram,
                             public ::testing::WithParamInterface<DescribePluginCase> {};

}  // namespace

TEST_P(DescribePluginOnPage, ResultListAndPreview) {
    const DescribePluginCase& c = GetParam();
    // Hides the fixture's folder of the same name, so the plug-in file isn't written beside the
    // settings.
    QTemporaryDir folder;
    const QString path = c.emptyPath ? QString() : folder.filePath(QStringLiteral("t.4SP"));
    if (!c.file.isNull()) {
        // The file object ends with this block, which closes it and so puts the bytes on disk
        // before DescribePlugin opens the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
    }
    TicketPage& page = ProgramWindows::optionsDialog().ticketPage();
    // Lines put in beforehand show both outcomes: a refusal leaves them standing, and an accepted
    // plug-in must replace them, since the comparison below is exact and would fail on appended
    // lines.
    page.propertyList().addItems(EarlierLines);
    page.pluginNotesText().setPlainText(QStringLiteral("earlier"));

    // As the settings load hands a stored plug-in to the page and the panel.
    const std::optional<PluginSetting> plugin = DescribePlugin(path);
    EXPECT_EQ(plugin ? 2 : 0, c.result);
    if (plugin) {
        page.ShowPlugin(*plugin);
        panel().TakePlugin(*plugin);
    }

    QStringList lines;
    for (int i = 0; i < page.propertyList().count(); ++i)
        lines << page.propertyList().item(i)->text();
    EXPECT_EQ(lines, c.result == 2 ? c.lines : EarlierLines);
    // The preview widget and the picture it holds must both have the ticket's size.
    EXPECT_EQ(panel().ticketPreview().size(), c.previewSize);
    EXPECT_EQ(panel().ticketPreview().Image().size(), c.previewSize);
    EXPECT_EQ(panel().companyList().count(), c.companies);
    // The notes of an accepted plug-in aren't part of the table, so the test asks only whether the
    // earlier text is gone.
    EXPECT_EQ(page.pluginNotesText().toPlainText().startsWith(QStringLiteral("earlier")),
              c.result == 0);
}

// The refusals differ in where reading stops: JSON cut off inside its object, a width of 2500, an
// element of type "sound", a path with no file, and no path at all. The case names become part of
// the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    DescribePlugin, DescribePluginOnPage,
    ::testing::Values(
        DescribePluginCase{"NoBarcodes", sample("city.4SP"), false, 2, CityLines, {220, 93}, 0},
        DescribePluginCase{
            "BarcodesAndCompanySwitch", sample("rural.4SP"), false, 2, RuralLines, {232, 116}, 3},
        DescribePluginCase{"SerialNumbering", SerialItf, false, 2, SerialLines, {180, 60}, 0},
        DescribePluginCase{"BrokenJson", "{\"width\": 220, \"height\"", false, 0, {}, {220, 93}, 0},
        DescribePluginCase{"SizeOutOfRange",
                           R"({"width": 2500, "height": 93, "elements": []})",
                           false,
                           0,
                           {},
                           {220, 93},
                           0},
        DescribePluginCase{"UnknownElement",
                           R"({"width": 20, "height": 9, "elements": [{"type": "sound"}]})",
                           false,
                           0,
                           {},
                           {220, 93},
                           0},
        DescribePluginCase{"MissingFile", QByteArray(), false, 0, {}, {220, 93}, 0},
        DescribePluginCase{"EmptyPath", QByteArray(), true, 0, {}, {220, 93}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The same path read again after its file changed describes the new file, also when the old
// description was just used.
TEST(PluginCalls, DescribeAFileAsItIsNow) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ticket.4SP"));
    // Each call replaces the whole content, and the file is closed on return, so the next read
    // finds the new bytes complete.
    const auto writeFile = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    PluginInfo info{};
    writeFile(sample("city.4SP"));
    ASSERT_NE(tickets::ReadPluginInfo(path, info), 0);
    // The barcode flag is 0 for the city sample and 1 for the file written next, so an answer kept
    // from the first read would show.
    EXPECT_EQ(info.CanPrintBarcode, 0);
    writeFile(SerialItf);
    ASSERT_NE(tickets::ReadPluginInfo(path, info), 0);
    EXPECT_EQ(info.CanPrintBarcode, 1);
    EXPECT_EQ(info.PreviewWidth, 180);
    // A path that was good a moment ago must now be refused, not answered from the last good
    // description.
    writeFile("not a plug-in");
    EXPECT_EQ(tickets::ReadPluginInfo(path, info), 0);
}
