/*
 * Checks how the program's start takes a stored settings file and what it says when it cannot.
 * Typically a test changes an image from StoredImage(), writes it to app::IniPath() and calls
 * Restart(), which clears the recorded messages first, so that modal.messages holds only the boxes
 * of the new start. Results are read from the board, panel, options and options dialog. The load
 * applies its values in steps, so the parameterized cases spoil one value and check both sides of
 * the stop. The last tests add a panel file that is no picture, and a signal raised while its box
 * is shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <csignal>
#include <functional>
#include <limits>

#include "IniFiles.h"
#include "board/Backlight.h"
#include "board/DigitCell.h"
#include "control/PanelWidgets.h"
#include "host/Failure.h"
#include "host/TerminationSignals.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/FarePage.h"
#include "settings/pages/PanelPage.h"
#include "settings/pages/StopNamePage.h"
#include "settings/pages/TicketPage.h"
#include "stopname/StopNameDisplay.h"
#include "tickets/PluginSetting.h"
#include "tickets/TicketPreview.h"

using options::EncodeIniImage;
using options::IniImage;

namespace {

// Adds nothing to IniProgram; it only gives these tests a suite name of their own.
class LoadIni : public IniProgram {};

// There is no Restart() here: what is checked is the state left by the fixture's own first start,
// before a test has written a file.
TEST_F(LoadIni, NoFileLeavesTheStartUpStateSilently) {
    EXPECT_FALSE(QFile::exists(app::IniPath()));
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(board().pos(), QPoint(0, 0));
    EXPECT_EQ(board().fareCell(32).Shift(), 1);
    EXPECT_EQ(options().DigitColors, DefaultOptions().DigitColors);
}

TEST_F(LoadIni, RestoresOptionsCellsPanelAndPositions) {
    const IniImage stored = StoredImage();
    WriteIniFile(EncodeIniImage(stored));
    Restart();

    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(options(), stored.options);
    for (int i = 1; i <= 32; ++i) {
        const DigitCell& cell = board().fareCell(i);
        // Cells are numbered from 1 and the stored array from 0, so the odd one out in
        // StoredImage(), element 4 with {0, 3, 1}, belongs to cell 5. It would show a load that is
        // off by one, which 32 equal cells could not.
        const CellDigitSetting& setting = stored.state.CellDigitSettings[i - 1];
        EXPECT_EQ(cell.Shift(), setting.Shift) << i;
        EXPECT_EQ(cell.ZeroMode(), setting.ZeroMode) << i;
        EXPECT_EQ(cell.FillZero(), setting.FillZero) << i;
        EXPECT_EQ(cell.Value(), QVariant(QStringLiteral(" "))) << i;
        // The third of the stored DigitColors is the lit colour; the first, 0x00102030, is the
        // background checked on the clock below.
        EXPECT_EQ(cell.litColor(), 0x00708090) << i;
    }
    EXPECT_EQ(board().clockCell(1).BackColor(), 0x00102030);
    EXPECT_EQ(board().stopNameDisplay().ForeColor(), 0x000000EE);

    OptionsDialog& dialog = ProgramWindows::optionsDialog();
    EXPECT_EQ(dialog.farePage().folderText(0).text(), QStringLiteral("運賃資料"));
    EXPECT_EQ(dialog.panelPage().schemeList().currentIndex(), 3);
    EXPECT_TRUE(dialog.panelPage().panelChoiceButton(1).isChecked());
    EXPECT_EQ(dialog.stopNamePage().fontList().currentIndex(), 2);

    // StoredImage() has Panel = {1, 700, 2500, 1, 1, {1500, 1500}}: 700 goes to the first bar, and
    // 2500 both to the second bar's label and to the stop-name display as its wait before
    // scrolling.
    EXPECT_EQ(panel().scrollBar(0).value(), 700);
    EXPECT_EQ(panel().scrollValueLabel(1).text(), QStringLiteral("2500"));
    EXPECT_EQ(board().stopNameDisplay().ScrollStartWait(), 2500);
    EXPECT_TRUE(panel().nightFareSwitch().isChecked());
    EXPECT_TRUE(panel().previewToggle().isChecked());
    EXPECT_EQ(panel().EntryMode(), 1);
    // The frames run opposite to what the mode's number suggests: entry mode 1 shows frame 0 and
    // hides frame 1.
    EXPECT_FALSE(panel().entryFrame(0).isHidden());
    EXPECT_TRUE(panel().entryFrame(1).isHidden());
    // Stored positions count 15 units to a pixel: 1500 / 15 = 100 here, and the board's {1500,
    // 3000} becomes (100, 200).
    EXPECT_EQ(panel().pos(), QPoint(100, 100));
    EXPECT_EQ(board().pos(), QPoint(100, 200));
    // The custom colours are checked through the image made from the running program, not through
    // a window.
    EXPECT_EQ(app::SettingsImage().state.CustomColors[16], 0x00123456);
}

TEST_F(LoadIni, TheStoredTicketPluginIsDescribed) {
    IniImage stored = StoredImage();
    stored.options.UseTicketPreview = 1;
    stored.options.TicketPluginFile = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/rural.4SP");
    WriteIniFile(EncodeIniImage(stored));
    Restart();
    EXPECT_TRUE(modal.messages.empty());
    // The panel takes the plug-in at start-up; the options dialog is made only when first
    // needed, and then describes the plug-in and keeps the stored date.
    EXPECT_EQ(ProgramWindows::createdOptionsDialog(), nullptr);
    EXPECT_EQ(panel().ticketPreview().size(), QSize(232, 116));
    EXPECT_EQ(panel().companyList().count(), 3);
    // This call makes the dialog, so the check for nullptr above has to come before it.
    TicketPage& page = ProgramWindows::optionsDialog().ticketPage();
    EXPECT_EQ(page.pluginFileText().text(), stored.options.TicketPluginFile);
    EXPECT_GT(page.propertyList().count(), 0);
    EXPECT_FALSE(page.pluginNotesText().toPlainText().isEmpty());
    EXPECT_EQ(page.fixedDateLabel().text(), stored.options.TicketFixedDate);
    EXPECT_EQ(options().TicketFixedDate, stored.options.TicketFixedDate);
    // Made later, the dialog leaves the panel's company list as it was, not filled twice.
    EXPECT_EQ(panel().companyList().count(), 3);
}

// A stored plug-in that is refused or gone gets the chooser's box at start, with the file and
// why, and the panel keeps no plug-in.
TEST_F(LoadIni, ARefusedStoredTicketPluginSaysWhy) {
    const QString notAPlugin = folder.filePath(u"broken.4SP"_qs);
    {
        // The block closes the file, which flushes it, before PluginRefusal() is asked about it in
        // the table below.
        QFile file(notAPlugin);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a ticket");
    }
    // Two ways to fail with the same box but different reasons: a file that exists and is no
    // plug-in, and a path where nothing was ever written.
    const struct {
        QString file;
        QString reason;
    } cases[] = {
        {notAPlugin, PluginRefusal(notAPlugin)},
        {folder.filePath(u"gone.4SP"_qs), Failure::describe(Failure::FileNotFound)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // With no reason to look for, the comparison of the details below would not show that the
        // box says why.
        ASSERT_FALSE(c.reason.isEmpty());
        IniImage stored = StoredImage();
        stored.options.UseTicketPreview = 1;
        stored.options.TicketPluginFile = c.file;
        WriteIniFile(EncodeIniImage(stored));
        Restart();
        // One message on the second round too, since Restart() drops those of the round before.
        ASSERT_EQ(modal.messages.size(), 1u);
        const host::MessageRequest& said = modal.messages[0];
        EXPECT_EQ(said.text, u"指定したファイルはプラグインでないか、内容が不正です"_qs);
        EXPECT_EQ(said.title, u"プラグインロードエラー"_qs);
        EXPECT_EQ(said.icon, host::MessageIcon::Error);
        EXPECT_EQ(said.details, host::FileFailureDetails(c.file, c.reason));
        EXPECT_EQ(panel().companyList().count(), 0);
        // The rest of the load goes on.
        EXPECT_EQ(options().TicketPluginFile, c.file);
        EXPECT_EQ(board().pos(), QPoint(100, 200));
    }
}

TEST_F(LoadIni, AnyCellCountStillReadsThirtyTwoCells) {
    QByteArray bytes = EncodeIniImage(StoredImage());
    // Overwrites two bytes with 05 00, a little-endian 5. The offset fits a two-byte count
    // followed by 32 cells of three two-byte values: 2 + 32 * 3 * 2 = 194. The length is passed to
    // QByteArray because the zero byte would otherwise end the text.
    bytes.replace(bytes.size() - 194, 2, QByteArray("\x05\x00", 2));
    WriteIniFile(bytes);
    Restart();
    EXPECT_TRUE(modal.messages.empty());
    // Cell 32 lies far beyond a count of 5 and still gets its stored value; cell 5 has the 3 of
    // its own {0, 3, 1}, so the cells have not shifted either.
    EXPECT_EQ(board().fareCell(32).FillZero(), 3);
    EXPECT_EQ(board().fareCell(5).ZeroMode(), 3);
}

TEST_F(LoadIni, ACutOffFileLoadsWhatItHolds) {
    // Taken before Restart(), as the value the bar must come back to when the file ends before the
    // panel's settings.
    const int startSpeed = panel().scrollBar(0).value();
    // The second stop-name colour, 0x000000EE, is stored as EE 00 00 00. The cut is made 4 bytes
    // after the start of that pattern, so the colour itself is still whole and the font mode is
    // the first value lost.
    const QByteArray bytes = EncodeIniImage(StoredImage());
    // Up to the stop-name colours, before the font mode.
    WriteIniFile(bytes.left(bytes.indexOf(QByteArray("\xEE\x00\x00\x00", 4)) + 4));
    Restart();
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(board().stopNameDisplay().ForeColor(), 0x000000EE);
    EXPECT_EQ(options().StopNameFontMode, DefaultOptions().StopNameFontMode);
    EXPECT_EQ(panel().scrollBar(0).value(), startSpeed);
    EXPECT_EQ(board().fareCell(32).Shift(), 1);
    EXPECT_EQ(board().pos(), QPoint(0, 0));
}

TEST_F(LoadIni, ExtremeValuesTheWindowsTakeLoadWithoutAMessage) {
    IniImage stored = StoredImage();
    // The ends of the 16-bit range are not refused but limited: a shift of 32767 is read back as 3
    // and a zero fill of 32767 as 4.
    for (CellDigitSetting& cell : stored.state.CellDigitSettings)
        cell = {32767, -32768, 32767};
    // The cast is needed: 0x80000000 is an unsigned literal, and narrowing it to int inside braces
    // does not compile.
    stored.options.DigitColors = {-1, int(0x80000000), 0x7FFFFFFF};
    stored.options.PanelMode = {32767, -32768};
    stored.state.BoardPosition = {std::numeric_limits<qint32>::max(),
                                  std::numeric_limits<qint32>::min()};
    stored.state.Panel.PanelPosition = {std::numeric_limits<qint32>::min(), -1};
    WriteIniFile(EncodeIniImage(stored));
    Restart();
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(board().fareCell(7).Shift(), 3);
    EXPECT_EQ(board().fareCell(7).FillZero(), 4);
    // Both stored flags are nonzero, yet only the second stays set, and as -1 instead of -32768.
    EXPECT_EQ(options().PanelMode, (Options::FlagPair{0, -1}));
    // 2147483647 / 15 = 143165576, rounded down from a remainder of 7; the largest stored position
    // still fits a pixel coordinate.
    EXPECT_EQ(board().pos().x(), std::numeric_limits<qint32>::max() / 15);
}

TEST_F(LoadIni, AFolderInPlaceOfTheFileIsReported) {
    // Makes a folder at the very path of the settings file, so the next start finds something
    // there that it cannot read as a file.
    ASSERT_TRUE(QDir().mkpath(app::IniPath()));
    Restart();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text,
              QStringLiteral("エラー Code:75\r\n内容:パス名またはファイル名が無効です。\r\n"
                             "モジュール:mdlIniIo.LoadIni()"));
}

// A value the windows cannot take ends the load at its step: what came before stays applied.
struct BadValueCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Changes one value of an otherwise valid image before it is written.
    std::function<void(IniImage&)> spoil;
    // The number the message must show; the test gets the expected description from it through
    // Failure::describe().
    int code;
    // Gets the image already spoilt, and checks values whose steps come before the bad one.
    std::function<void(const IniImage& stored)> appliedBefore;
    // Checks values whose steps come after the bad one; they must still be as the start left them.
    std::function<void(const IniImage& stored)> notApplied;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadValueCase; failures then print the case's name instead of its bytes.
void PrintTo(const BadValueCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface only adds the parameter. IniProgram is already a GoogleTest fixture, and
// TestWithParam would bring in a second Test base.
class LoadIniBadValue : public IniProgram, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(LoadIniBadValue, StopsAtTheValueWithTheMessage) {
    const BadValueCase& c = GetParam();
    IniImage stored = StoredImage();
    c.spoil(stored);
    WriteIniFile(EncodeIniImage(stored));
    Restart();

    // ASSERT and not EXPECT, because messages[0] is read next and must exist.
    ASSERT_EQ(modal.messages.size(), 1u);
    const host::MessageRequest& message = modal.messages[0];
    EXPECT_EQ(message.text,
              QStringLiteral("エラー Code:%1\r\n内容:%2\r\nモジュール:mdlIniIo.LoadIni()")
                  .arg(c.code)
                  .arg(Failure::describe(c.code)));
    EXPECT_EQ(message.title, host::ApplicationTitle);
    EXPECT_EQ(message.icon, host::MessageIcon::None);
    EXPECT_EQ(message.buttons, host::MessageButtons::Ok);
    // The cells, clock and stop-name display always take their colours first.
    EXPECT_EQ(ProgramWindows::board().fareCell(9).BackColor(), 0x00102030);
    EXPECT_EQ(ProgramWindows::board().clockCell(0).litColor(), 0x00708090);
    EXPECT_EQ(ProgramWindows::board().stopNameDisplay().BackColor(), 0x00000011);
    c.appliedBefore(stored);
    c.notApplied(stored);
    // ApplyOptions did not run again: the stop name keeps the start-up face.
    EXPECT_EQ(ProgramWindows::board().stopNameDisplay().FontMode(),
              DefaultOptions().StopNameFontMode);
}

// Shared by the cases that stop in the panel's values: the board is moved after all of those. It
// takes an image only to fit BadValueCase.
const auto boardNotMoved = [](const IniImage&) {
    EXPECT_EQ(ProgramWindows::board().pos(), QPoint(0, 0));
};

// Together the cases fix the order of the load: the fare folder comes before the ticket number
// scheme, the font mode before the bold flag and the step sound, and those before the ticket
// preview. With the options done come the panel's position, scroll speed, interval, entry mode,
// preview and night fare, and then the board's position. Moving a step in the load means moving
// checks here. The lambdas are not members of the fixture, so they reach the windows through
// ProgramWindows.
INSTANTIATE_TEST_SUITE_P(
    Values, LoadIniBadValue,
    ::testing::Values(
        BadValueCase{
            "TicketNumberSchemeTwelve", [](IniImage& i) { i.options.TicketNumberScheme = 12; }, 380,
            [](const IniImage& s) {
                EXPECT_EQ(ProgramWindows::options().FareDataFolder, s.options.FareDataFolder);
                EXPECT_EQ(ProgramWindows::options().TicketNumberScheme, 0);
                EXPECT_EQ(ProgramWindows::optionsDialog().farePage().folderText(0).text(),
                          s.options.FareDataFolder);
            },
            [](const IniImage& s) {
                EXPECT_FALSE(ProgramWindows::options().PanelModeIndividual());
                EXPECT_NE(ProgramWindows::panel().scrollBar(0).value(), s.state.Panel.ScrollSpeed);
            }},
        BadValueCase{
            "StopNameFontModeFive", [](IniImage& i) { i.options.StopNameFontMode = 5; }, 380,
            [](const IniImage& s) {
                EXPECT_EQ(ProgramWindows::options().DigitColors, s.options.DigitColors);
                // The refused 5 leaves -1, which is also a combo box's index for no selection, and
                // not the default that a cut-off file leaves.
                EXPECT_EQ(ProgramWindows::options().StopNameFontMode, -1);
                EXPECT_EQ(ProgramWindows::optionsDialog().stopNamePage().fontList().currentIndex(),
                          -1);
            },
            [](const IniImage&) {
                EXPECT_EQ(ProgramWindows::options().StopNameBold, 0);
                EXPECT_EQ(ProgramWindows::options().StepSound.ColumnPosition, 0);
                EXPECT_EQ(ProgramWindows::panel().EntryMode(), 0);
            }},
        BadValueCase{"CheckValueThree", [](IniImage& i) { i.options.UseTicketPreview = 3; }, 380,
                     [](const IniImage&) {
                         EXPECT_EQ(ProgramWindows::options().StepSound.ColumnPosition, 7);
                         EXPECT_EQ(ProgramWindows::options().UseTicketPreview, 0);
                     },
                     [](const IniImage&) {
                         EXPECT_FALSE(ProgramWindows::panel().nightFareSwitch().isChecked());
                     }},
        BadValueCase{"ScrollSpeedPastTheBar", [](IniImage& i) { i.state.Panel.ScrollSpeed = 2001; },
                     380,
                     [](const IniImage& s) {
                         // The options can be compared whole, as the spoilt value lies in the
                         // panel's state and not among them.
                         EXPECT_EQ(ProgramWindows::options(), s.options);
                         EXPECT_EQ(ProgramWindows::panel().pos(), QPoint(100, 100));
                     },
                     boardNotMoved},
        BadValueCase{
            "ScrollIntervalBeyondSixteenBits",
            [](IniImage& i) { i.state.Panel.ScrollInterval = 70000; }, 6,
            [](const IniImage&) { EXPECT_EQ(ProgramWindows::panel().scrollBar(0).value(), 700); },
            boardNotMoved},
        BadValueCase{
            "EntryModeTwo", [](IniImage& i) { i.state.Panel.EntryMode = 2; }, 9,
            [](const IniImage&) { EXPECT_EQ(ProgramWindows::panel().scrollBar(1).value(), 2500); },
            [](const IniImage&) {
                EXPECT_EQ(ProgramWindows::panel().EntryMode(), 0);
                EXPECT_FALSE(ProgramWindows::panel().previewToggle().isChecked());
            }},
        BadValueCase{"NightFareMinusOne", [](IniImage& i) { i.state.Panel.NightFare = -1; }, 380,
                     [](const IniImage&) {
                         EXPECT_TRUE(ProgramWindows::panel().previewToggle().isChecked());
                     },
                     boardNotMoved}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class LoadIniPanelPicture : public IniProgram {
  protected:
    // Only prepares the file; the program started by the base class has not seen it until the test
    // calls Restart().
    void SetUp() override {
        IniProgram::SetUp();
        // The panel is looked up when the signal comes and not captured now, because Restart()
        // destroys the present one.
        host::OnTerminationSignal([] { ProgramWindows::panel().EndProgram(); });
        // The stored options show a user panel in the start's backlight state, OFF, from a
        // file that is no picture.
        QFile file(folder.filePath(QStringLiteral("note.bmp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a note, not a picture");
        file.close();
        IniImage stored = StoredImage();
        stored.options.PanelMode = {0, -1};
        stored.options.PanelSources[0] = {0, -1};
        stored.options.PanelFiles[0] = file.fileName();
        WriteIniFile(EncodeIniImage(stored));
    }
    void TearDown() override {
        // Taken off before the base class tears down, so that the handler does not outlive the
        // test whose panel it ends.
        host::OnTerminationSignal({});
        IniProgram::TearDown();
    }
};

}  // namespace

// The picture is applied once, when the load has put back the options and the panel: its box
// used to come twice, once as the options were put back and once as they were applied.
TEST_F(LoadIniPanelPicture, ABadPictureIsReportedOnce) {
    Restart();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, Backlight::FailureText(Failure::InvalidPicture));
    EXPECT_TRUE(modal.messages[0].details.contains(folder.filePath(QStringLiteral("note.bmp"))));
    // The failure does not clear the setting: the options still name the file.
    EXPECT_EQ(options().PanelFiles[0], folder.filePath(QStringLiteral("note.bmp")));
}

// A logout during the picture's box closes it, and the program ends once the start is done,
// with the loaded settings saved: no second box waits for a person who is gone.
TEST_F(LoadIniPanelPicture, ASignalDuringItsBoxEndsTheProgramAfterIt) {
    // Runs while the recorded box counts as open, the only moment at which the signal can arrive
    // during it. The lambda returns nothing, as ASSERT_EQ requires.
    modal.whileShown = [](const host::MessageRequest&) {
        ASSERT_EQ(std::raise(SIGTERM), 0);
        // The box's own event loop takes the signal.
        QCoreApplication::processEvents();
    };
    Restart();
    EXPECT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.dismissCount, 1);
    // Checked before events are processed again: Restart() has returned, but the end is still only
    // queued. The next processEvents() lets it run.
    EXPECT_EQ(endProcessCalls, 0) << "the end waits for the start to finish";
    QCoreApplication::processEvents();
    EXPECT_EQ(endProcessCalls, 1);
    EXPECT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(options::DecodeIniImage(ReadIniFile()).options.FareDataFolder,
              StoredImage().options.FareDataFolder);
}
