/*
 * Drives the program through its close and its next start, and checks the settings file byte by
 * byte as well as through the decoder. The tests change the live windows and options, then save
 * either by closing the panel with a prepared answer or by calling the save directly. Restart then
 * builds the program anew, so what it shows must have come from the file. The failure tests
 * compare the old file's bytes and the messages collected in `modal`, whose number matters as much
 * as their text.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>
#include <csignal>

#include "FakeFrames.h"
#include "IniFiles.h"
#include "board/DigitCell.h"
#include "desktop/WindowFrame.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/PanelPage.h"

using options::DecodeIniImage;
using options::EncodeIniImage;
using options::IniImage;

namespace {

class SaveIni : public IniProgram {
  protected:
    // The answer has to be queued before the close, because the question is asked while close()
    // runs.
    void closeWith(host::MessageAnswer answer) {
        modal.answers = {answer};
        panel().close();
    }
};

// Copies the value as it lies in memory, so the bytes come out low byte first on a little-endian
// machine: 800 gives 20 03 00 00.
QByteArray le32(qint32 value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

TEST_F(SaveIni, AConfirmedCloseKeepsEverythingForTheNextStart) {
    ASSERT_TRUE(modal.messages.empty());
    ProgramWindows::optionsDialog().panelPage().schemeList().setCurrentIndex(5);
    options().DigitColors[2] = 0x000000FF;
    board().fareCell(3).setZeroMode(1);
    panel().scrollBar(0).setValue(800);
    panel().nightFareSwitch().setChecked(true);
    panel().move(-50, -20);
    // Partly off the screen, where the window system put it once it knew the frame.
    QCoreApplication::processEvents();
    // The expected place is read back rather than taken from the move, since the window system may
    // have shifted the panel. The two asserts keep the case meaningful: negative coordinates must
    // survive the file.
    const QPoint panelAt = panel().pos();
    ASSERT_LT(panelAt.x(), 0);
    ASSERT_LT(panelAt.y(), 0);
    board().move(30, 40);
    ProgramWindows::optionsDialog().CustomColors()[0] = 0x00ABCDEF;

    closeWith(host::MessageAnswer::Yes);
    EXPECT_EQ(endProcessCalls, 1);
    ASSERT_EQ(modal.messages.size(), 1u);  // the question alone

    const QByteArray bytes = ReadIniFile();
    // All texts empty but the fixed ticket date "yyyy/mm/dd".
    ASSERT_EQ(bytes.size(), 430 + 10);
    // The length is given because the literal holds a zero byte, at which the constructor would
    // otherwise stop.
    EXPECT_EQ(bytes.mid(18, 2), QByteArray("\x05\x00", 2));
    EXPECT_EQ(bytes.mid(52, 4), le32(0x000000FF));
    EXPECT_EQ(bytes.mid(150, 4), le32(800));
    // Positions are stored as pixels times 15, the panel's first and then the board's: the board
    // at (30, 40) gives 450 and 600. The 10 added to the offset is the length of the date text.
    EXPECT_EQ(bytes.mid(152 + 10, 16),
              le32(panelAt.x() * 15) + le32(panelAt.y() * 15) + le32(450) + le32(600));
    EXPECT_EQ(bytes.mid(178, 4), le32(0x00ABCDEF));
    const IniImage saved = DecodeIniImage(bytes);
    EXPECT_EQ(saved.options, options());
    // Cells are numbered from 1 but stored from 0, so the zero mode set on cell 3 is found at
    // index 2.
    EXPECT_EQ(saved.state.CellDigitSettings[2], (CellDigitSetting{0, 1, 0}));
    EXPECT_EQ(saved.state.CellDigitSettings[31], (CellDigitSetting{1, 0, 0}));
    EXPECT_EQ(saved.state.Panel.NightFare, 1);

    Restart();
    // Restart also empties the message list, so the question from the close is not counted here.
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(options().TicketNumberScheme, 5);
    EXPECT_EQ(ProgramWindows::optionsDialog().panelPage().schemeList().currentIndex(), 5);
    EXPECT_EQ(board().fareCell(20).litColor(), 0x000000FF);
    EXPECT_EQ(board().fareCell(3).ZeroMode(), 1);
    EXPECT_EQ(panel().scrollBar(0).value(), 800);
    EXPECT_TRUE(panel().nightFareSwitch().isChecked());
    EXPECT_EQ(panel().pos(), panelAt);
    EXPECT_EQ(board().pos(), QPoint(30, 40));
    EXPECT_EQ(ProgramWindows::optionsDialog().CustomColors()[0], 0x00ABCDEF);
}

// Under a window manager whose frames have a 1-pixel border and a 20-pixel title bar.
class FramedSaveIni : public SaveIni {
  protected:
    FakeFrames frames{QMargins(1, 20, 1, 1)};
};

// The window manager frames the panel only some time after it is shown; the panel comes back
// to its frame's place run after run.
TEST_F(FramedSaveIni, ThePanelsFrameComesBackToThePixelEveryRun) {
    // This is the frame's corner, not the content's. With the margins above, the content lies at
    // (401, 400), while the file holds 6000 and 5700. Saving the content's corner instead would
    // push the panel by (1, 20) on each run, which is why the loop repeats.
    const QPoint placed(400, 380);
    desktop::MoveFrameTo(panel(), placed);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        closeWith(host::MessageAnswer::Yes);
        EXPECT_EQ(ReadIniFile().mid(152 + 10, 8), le32(placed.x() * 15) + le32(placed.y() * 15));
        // The restarted panel has no frame at first, so its place is checked both before and after
        // the frame arrives.
        frames.framed = false;
        Restart();
        EXPECT_EQ(desktop::FrameGeometry(panel()).topLeft(), placed);
        frames.frameArrives(panel());
        EXPECT_EQ(desktop::FrameGeometry(panel()).topLeft(), placed);
        EXPECT_EQ(panel().geometry().topLeft(), placed + QPoint(1, 20));
    }
}

TEST_F(SaveIni, ADeclinedCloseWritesNothing) {
    closeWith(host::MessageAnswer::No);
    EXPECT_EQ(endProcessCalls, 0);
    EXPECT_FALSE(QFile::exists(app::IniPath()));
}

// The operating system refuses the write past the first 200 bytes, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the
        // program can report, so this must come before the limit is lowered.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        // Only the soft limit is lowered; the untouched hard limit lets the destructor raise it
        // again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // Undone in reverse order, so that the signal is never deadly while the low limit still
        // holds.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }

  private:
    rlimit m_saved{};
    void (*m_signal)(int) = nullptr;
};

TEST_F(SaveIni, AWriteThatFailsHalfWayKeepsTheOldFile) {
    const QByteArray old = EncodeIniImage(StoredImage());
    WriteIniFile(old);
    // These 300 characters alone take the new image past the 200 bytes allowed below.
    options().FareDataFolder = QString(300, u'x');
    {
        // The limit applies to the whole process, so the block lifts it before the checks run.
        const FileSizeLimit limit(200);
        app::SaveIni(ProgramWindows::parts());
    }
    EXPECT_EQ(ReadIniFile(), old);
    // Hidden files are listed too, so a partly written temporary file left behind would fail the
    // test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(app::IniPath()).fileName()});
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text,
              QStringLiteral("エラー Code:57\r\n内容:デバイス I/O エラーです。"));
    EXPECT_EQ(modal.messages[0].title, host::ApplicationTitle);
    EXPECT_EQ(modal.messages[0].buttons, host::MessageButtons::Ok);
}

TEST_F(SaveIni, AMissingFolderIsReported) {
    host::setExecutableFolder(folder.filePath(QStringLiteral("gone")));
    app::SaveIni(ProgramWindows::parts());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text,
              QStringLiteral("エラー Code:76\r\n内容:パスが見つかりません。"));
    EXPECT_EQ(modal.messages[0].details,
              host::FileFailureDetails(app::IniPath(), u"保存先のフォルダがありません"_qs));
}

// A folder the file cannot be written to is said at start, with the file and why, and not
// again at the end, where the run's settings are lost as the start said.
TEST_F(SaveIni, AFolderThatCannotTakeTheFileIsSaidOnceAtStart) {
    host::setExecutableFolder(folder.filePath(QStringLiteral("gone")));
    Restart();
    ASSERT_EQ(modal.messages.size(), 1u);
    // Refers into the message list, which the close further down adds to, so it is read only
    // before that.
    const host::MessageRequest& said = modal.messages[0];
    EXPECT_EQ(said.text,
              QStringLiteral("設定ファイルに書き込めないため、終了時に設定を保存できません。"));
    EXPECT_EQ(said.title, host::ApplicationTitle);
    EXPECT_EQ(said.icon, host::MessageIcon::Warning);
    EXPECT_EQ(said.buttons, host::MessageButtons::Ok);
    EXPECT_EQ(said.details,
              host::FileFailureDetails(app::IniPath(), u"保存先のフォルダがありません"_qs));
    EXPECT_TRUE(app::IniPath().startsWith(folder.filePath(QStringLiteral("gone/"))));

    closeWith(host::MessageAnswer::Yes);
    EXPECT_EQ(endProcessCalls, 1);
    // One message is the warning from the start and the other is the question; the failed save
    // adds none.
    EXPECT_EQ(modal.messages.size(), 2u) << "the question alone";

    // Once the folder is there again, the next start says nothing.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("gone"))));
    Restart();
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(SaveIni, ATextTooLongForTheFormatIsRefusedAndTheOldFileKept) {
    const QByteArray old = EncodeIniImage(StoredImage());
    WriteIniFile(old);
    // 65536 characters, one more than a 16-bit count can hold.
    options().SoundReset = QString(0x10000, u'a');
    app::SaveIni(ProgramWindows::parts());
    EXPECT_EQ(ReadIniFile(), old);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text,
              QStringLiteral("エラー Code:6\r\n内容:オーバーフローしました。"));
}

}  // namespace
