/*
 * Clicks the backlight buttons of a started program and checks what the board then displays. Each
 * row of the first table sets the options, paints the board blue, clicks one state's button and
 * samples pixels of the grabbed board, so colour alone tells the built-in picture, the user's
 * picture, an untouched board and a grey margin apart. The label colours, the checked button and
 * the recorded message boxes are compared afterwards. A second table pins the text of each error
 * code without starting the program, and the last test asks for a state past the three that the
 * options hold.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <vector>

#include "StartedProgram.h"
#include "board/Backlight.h"
#include "board/BoardLayout.h"

namespace {

// Deleted stands for a path at which nothing was ever written, not for a file that is made and
// then removed.
enum class PanelFile { None, BoardSized, Larger, Smaller, NotAPicture, Deleted };
// What a probed pixel of the board shows.
enum class Shows { BuiltIn, UserPanel, Previous, GreyMargin };

struct Probe {
    // In pixels of the grabbed board, so it has to lie within 596 x 244.
    QPoint at;
    Shows shows;
};

struct StateCase {
    const char* name;
    // Indexes the button, the panel source, the panel file and the ticket number colour alike, so
    // it must be 0, 1 or 2.
    int state;
    // When false, the built-in picture is expected even if userSource is true and the file is
    // good.
    bool individual;
    bool userSource;
    PanelFile file;
    std::vector<Probe> probes;
    int messageCode;  // 0: no box
};

// These colours lie much further apart than near() tolerates, so a probe cannot match two of them.
const QColor UserRed(220, 30, 30);
const QColor PreviousBlue(20, 40, 200);
const QColor WindowGrey(128, 128, 128);
// Right of the 300 pixel wide small picture and also below its 100 rows.
const QPoint RightMargin(590, 120);
const QPoint TopLeft(12, 8);
// The last pixel of a 596 x 244 board, which a 700 x 300 picture still covers.
const QPoint BottomRight(595, 243);
// Within the small picture's width but below its height, so it shows grey for the missing rows
// alone.
const QPoint BelowSmall(12, 200);
// Labels are transparent: the panel shows around their digits.
const QPoint InLabel = BoardLayout::LabelRect(5).topLeft() + QPoint(1, 1);

QImage solid(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

class BacklightStates : public StartedProgram, public ::testing::WithParamInterface<StateCase> {
  protected:
    // The name stays panel.bmp while the bytes are BMP, PNG, JPEG or plain text, so the PNG and
    // JPEG rows pass only if the loader goes by content and not by extension.
    QString panelFile(PanelFile kind) {
        const QString path = dir.filePath(QStringLiteral("panel.bmp"));
        switch (kind) {
            case PanelFile::BoardSized:
                solid({596, 244}, UserRed).save(path, "BMP");
                break;
            case PanelFile::Larger:
                solid({700, 300}, UserRed).save(path, "PNG");
                break;
            case PanelFile::Smaller:
                // Quality 100 keeps the colour shift small enough for near().
                solid({300, 100}, UserRed).save(path, "JPEG", 100);
                break;
            case PanelFile::NotAPicture: {
                QFile text(path);
                // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
                // returning void.
                EXPECT_TRUE(text.open(QIODevice::WriteOnly));
                text.write("this is a note, not a picture\n");
                break;
            }
            // Nothing is written; for Deleted the test then replaces the returned path with
            // another name.
            case PanelFile::Deleted:
            case PanelFile::None:
                break;
        }
        return path;
    }

    // The built-in colour is read from backlightPicture(0) at the probed pixel, whichever state
    // the row clicks; the other cases are flat colours for which the place does not matter.
    QColor expected(Shows shows, QPoint at) {
        switch (shows) {
            case Shows::BuiltIn:
                return board().backlightPicture(0).pixelColor(at);
            case Shows::UserPanel:
                return UserRed;
            case Shows::Previous:
                return PreviousBlue;
            case Shows::GreyMargin:
                return WindowGrey;
        }
        return {};
    }

    // Lives as long as the fixture, so the picture is still there when the click loads it.
    QTemporaryDir dir;
};

// JPEG may shift a colour by a step or two.
bool near(const QColor& a, const QColor& b) {
    // Each channel is judged on its own: a red of 217 to 223 passes for UserRed's 220, while 224
    // fails even if green and blue are exact.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

}  // namespace

TEST_P(BacklightStates, ShowsTheStatesPanelAndColour) {
    const StateCase& c = GetParam();
    // One distinct colour per state, so labels coloured for the wrong state fail.
    options().TicketNumberColors = {0x00000011, 0x00002200, 0x00330000};
    // One flag of the pair is -1 and the other 0; the second is the individual mode, and likewise
    // the user's own source below.
    options().PanelMode = c.individual ? Options::FlagPair{0, -1} : Options::FlagPair{-1, 0};
    options().PanelSources[c.state] =
        c.userSource ? Options::FlagPair{0, -1} : Options::FlagPair{-1, 0};
    if (c.file != PanelFile::None)
        options().PanelFiles[c.state] = panelFile(c.file);
    // Overrides the path set just above with one that does not exist.
    if (c.file == PanelFile::Deleted)
        options().PanelFiles[c.state] = dir.filePath(QStringLiteral("gone.gif"));
    // Has to come before the click: blue that survives it proves that the picture was left alone.
    board().setPicture(solid({596, 244}, PreviousBlue));

    panel().backlightButton(c.state).click();

    // The grab draws the child widgets too, so the InLabel probe looks through a real label.
    const QImage shown = board().grab().toImage();
    for (const Probe& probe : c.probes) {
        SCOPED_TRACE(testing::Message() << probe.at.x() << "," << probe.at.y());
        EXPECT_TRUE(near(shown.pixelColor(probe.at), expected(probe.shows, probe.at)))
            << shown.pixelColor(probe.at).name().toStdString();
    }
    // The colour is expected in the failing rows as well: it changes even when the picture does
    // not.
    const QColor color = toQColor(options().TicketNumberColors[c.state]);
    EXPECT_EQ(board().ticketNumberLabel(1).palette().color(QPalette::WindowText), color);
    EXPECT_EQ(board().ticketNumberLabel(32).palette().color(QPalette::WindowText), color);
    // Label 0 keeps its own colour in every state.
    EXPECT_EQ(board().ticketNumberLabel(0).palette().color(QPalette::WindowText),
              toQColor(0x00008000));
    EXPECT_TRUE(panel().backlightButton(c.state).isChecked());
    // A missing file also ends here: UserPanelDeleted keeps the previous picture without a box,
    // whereas an unreadable picture raises 481.
    if (c.messageCode == 0) {
        EXPECT_TRUE(modal.messages.empty());
        return;
    }
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(modal.messages[0].icon, host::MessageIcon::Error);
    EXPECT_EQ(modal.messages[0].text, Backlight::FailureText(c.messageCode));
    // Where and why, apart from the text.
    EXPECT_EQ(modal.messages[0].details,
              host::FileFailureDetails(options().PanelFiles[c.state],
                                       u"BMP、GIF、JPEG、PNG のどの画像でもありません"_qs));
}

// The automatic rows carry a good red file and the user source, so only the mode can keep red off
// the board. For the 300 x 100 picture, (12, 8) is red, while (590, 120) and (12, 200) fall
// outside it and show grey.
INSTANTIATE_TEST_SUITE_P(
    , BacklightStates,
    ::testing::Values(
        StateCase{.name = "AutomaticOff",
                  .state = 0,
                  .individual = false,
                  .userSource = true,
                  .file = PanelFile::BoardSized,
                  .probes = {{RightMargin, Shows::BuiltIn},
                             {TopLeft, Shows::BuiltIn},
                             {InLabel, Shows::BuiltIn}},
                  .messageCode = 0},
        StateCase{.name = "AutomaticOn1",
                  .state = 1,
                  .individual = false,
                  .userSource = true,
                  .file = PanelFile::BoardSized,
                  .probes = {{RightMargin, Shows::BuiltIn}, {TopLeft, Shows::BuiltIn}},
                  .messageCode = 0},
        StateCase{.name = "AutomaticOn2",
                  .state = 2,
                  .individual = false,
                  .userSource = true,
                  .file = PanelFile::BoardSized,
                  .probes = {{RightMargin, Shows::BuiltIn}, {TopLeft, Shows::BuiltIn}},
                  .messageCode = 0},
        StateCase{.name = "IndividualBuiltIn",
                  .state = 1,
                  .individual = true,
                  .userSource = false,
                  .file = PanelFile::BoardSized,
                  .probes = {{RightMargin, Shows::BuiltIn}},
                  .messageCode = 0},
        StateCase{.name = "UserPanel",
                  .state = 1,
                  .individual = true,
                  .userSource = true,
                  .file = PanelFile::BoardSized,
                  .probes = {{RightMargin, Shows::UserPanel},
                             {TopLeft, Shows::UserPanel},
                             {InLabel, Shows::UserPanel}},
                  .messageCode = 0},
        StateCase{.name = "UserPanelDeleted",
                  .state = 1,
                  .individual = true,
                  .userSource = true,
                  .file = PanelFile::Deleted,
                  .probes = {{RightMargin, Shows::Previous}},
                  .messageCode = 0},
        StateCase{.name = "UserPanelNotAPicture",
                  .state = 2,
                  .individual = true,
                  .userSource = true,
                  .file = PanelFile::NotAPicture,
                  .probes = {{RightMargin, Shows::Previous}},
                  .messageCode = 481},
        StateCase{.name = "UserPanelLargerIsCutOff",
                  .state = 0,
                  .individual = true,
                  .userSource = true,
                  .file = PanelFile::Larger,
                  .probes = {{BottomRight, Shows::UserPanel}, {TopLeft, Shows::UserPanel}},
                  .messageCode = 0},
        StateCase{.name = "UserPanelSmallerLeavesGrey",
                  .state = 2,
                  .individual = true,
                  .userSource = true,
                  .file = PanelFile::Smaller,
                  .probes = {{TopLeft, Shows::UserPanel},
                             {RightMargin, Shows::GreyMargin},
                             {BelowSmall, Shows::GreyMargin}},
                  .messageCode = 0}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct FailureTextCase {
    const char* name;
    int code;
    // Follows the code number directly; empty for a code without an explanation.
    const char16_t* detail;
};

void PrintTo(const FailureTextCase& c, std::ostream* out) {
    *out << c.name;
}

class BacklightFailureTexts : public ::testing::TestWithParam<FailureTextCase> {};

}  // namespace

TEST_P(BacklightFailureTexts, CodeAndDetail) {
    // Code 9, for example, gives the heading, a blank line and the code line ending in 9, with
    // nothing after it.
    EXPECT_EQ(Backlight::FailureText(GetParam().code),
              QStringLiteral("エラーです。\r\n\r\nエラーコード：%1").arg(GetParam().code) +
                  QString::fromUtf16(GetParam().detail));
}

// Codes 7 and 51 share one explanation, as do 53 and 76; 9 stands for the codes that have none.
INSTANTIATE_TEST_SUITE_P(
    , BacklightFailureTexts,
    ::testing::Values(
        FailureTextCase{"OutOfMemory", 7,
                        u"　内部的なエラーです。ミルタ鉄道へ報告してください。エラー場所：frmCtl."
                        u"Option4_Click()"},
        FailureTextCase{"InternalError", 51,
                        u"　内部的なエラーです。ミルタ鉄道へ報告してください。エラー場所：frmCtl."
                        u"Option4_Click()"},
        FailureTextCase{"FileNotFound", 53,
                        u"　画像ファイルが見つからないか、指定している場所が不正です。"},
        FailureTextCase{"PathNotFound", 76,
                        u"　画像ファイルが見つからないか、指定している場所が不正です。"},
        FailureTextCase{"DeviceUnavailable", 68, u"　デバイスエラーもしくは準備が出来ていません。"},
        FailureTextCase{"NotAPicture", 481,
                        u"　指定した画像の内容が不正です。この部分では扱えません。"},
        FailureTextCase{"AnyOtherCode", 9, u""}),
    [](const auto& info) { return std::string(info.param.name); });

using BacklightSwitch = StartedProgram;

// Calls showBacklight directly with 3, one past the last state. The box carries code 9 and no
// details, since no file is involved, and button 0 is the checked one afterwards.
TEST_F(BacklightSwitch, UnknownStateIsReportedAndLabelsTurnBlack) {
    panel().showBacklight(3);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, Backlight::FailureText(9));
    EXPECT_TRUE(modal.messages[0].details.isEmpty());
    EXPECT_EQ(board().ticketNumberLabel(7).palette().color(QPalette::WindowText),
              QColor(Qt::black));
    EXPECT_TRUE(panel().backlightButton(0).isChecked());
}
