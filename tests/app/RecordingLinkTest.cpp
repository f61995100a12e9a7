#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>

#include "FilmProbe.h"
#include "StartedProgram.h"
#include "app/RecordingLink.h"
#include "host/OwnSettings.h"

namespace {

// The started program's recorder as start-up wires it, writing to a folder of the test's own,
// with no sound: the device feeds silence.
class RecordingEntries : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        host::OwnSettings()->setValue(QStringLiteral("recording/folder"), films.path());
        link = std::make_unique<RecordingLink>(board(), panel());
        link->recorder().setSoundFeed([] {
            return recording::SoundFeed{44100, 2, [](const SoundOutput::MixTap&) {}};
        });
        link->recorder().setWaitForEncoder(true);
    }
    void TearDown() override {
        link.reset();
        StartedProgram::TearDown();
    }

    static QAction* entry(QWidget& window) {
        return window.findChild<QAction*>(QStringLiteral("recordingEntry"));
    }
    QLabel* mark() { return panel().findChild<QLabel*>(QStringLiteral("recordingMark")); }
    QStringList filmsMade() const { return QDir(films.path()).entryList(QDir::Files); }

    QTemporaryDir films;
    std::unique_ptr<RecordingLink> link;
};

}  // namespace

// Both windows offer the entry with F9; it starts a film in the folder of the program's own
// settings, named for the time it started, shows the mark on the panel alone, and stops with
// a box that says where the film went.
TEST_F(RecordingEntries, BothWindowsStartAndStopWithTheMarkOnThePanel) {
    for (QWidget* window : {static_cast<QWidget*>(&board()), static_cast<QWidget*>(&panel())}) {
        ASSERT_NE(entry(*window), nullptr);
        EXPECT_EQ(entry(*window)->text(), u"録画開始"_qs);
        EXPECT_EQ(entry(*window)->shortcut(), QKeySequence(Qt::Key_F9));
        EXPECT_TRUE(window->actions().contains(entry(*window)));
        EXPECT_EQ(window->contextMenuPolicy(), Qt::ActionsContextMenu);
    }
    ASSERT_NE(mark(), nullptr);
    EXPECT_EQ(mark()->text(), u"録画中"_qs);
    EXPECT_EQ(board().findChild<QLabel*>(QStringLiteral("recordingMark")), nullptr);
    EXPECT_TRUE(mark()->isHidden());

    entry(board())->trigger();
    ASSERT_TRUE(link->recorder().isRecording()) << modal.messages.size();
    EXPECT_FALSE(mark()->isHidden());
    EXPECT_EQ(entry(board())->text(), u"録画停止"_qs);
    EXPECT_EQ(entry(panel())->text(), u"録画停止"_qs);
    ASSERT_EQ(filmsMade().size(), 1);
    EXPECT_TRUE(filmsMade().front().contains(QRegularExpression(
        QStringLiteral("^%1-\\d{8}-\\d{6}\\.mp4$").arg(host::ExecutableName()))));

    // A second the recorder was not looked at in: the frames it passed are dropped, and told.
    waits.advance(1000);
    link->recorder().tick();
    entry(panel())->trigger();
    EXPECT_FALSE(link->recorder().isRecording());
    EXPECT_TRUE(mark()->isHidden());
    EXPECT_EQ(entry(board())->text(), u"録画開始"_qs);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages.back().text.contains(films.filePath(filmsMade().front())))
        << modal.messages.back().text.toStdString();
    EXPECT_TRUE(modal.messages.back().text.contains(u"落ちたフレーム 29"_qs));
    EXPECT_EQ(FilmProbe::FrameTimes(films.filePath(filmsMade().front())).size(), 31u);
}

// The program's end, by its close or by a signal, ends the film whole and asks nothing.
TEST_F(RecordingEntries, TheProgramsEndEndsTheFilmWhole) {
    entry(panel())->trigger();
    ASSERT_TRUE(link->recorder().isRecording());
    waits.advance(2000);
    link->recorder().tick();
    panel().EndProgram();
    EXPECT_EQ(endProcessCalls, 1);
    EXPECT_FALSE(link->recorder().isRecording());
    EXPECT_TRUE(modal.messages.empty());
    const QJsonObject probe = FilmProbe::Probe(link->recorder().path());
    EXPECT_EQ(FilmProbe::Codec(probe, u"video"_qs), u"h264"_qs);
    EXPECT_NEAR(FilmProbe::Duration(probe), 61.0 / 30, 0.2);
}

// Without settings of its own a film goes to the user's video folder, as MP4; "webm" asks for
// WebM.
TEST_F(RecordingEntries, TheFolderAndFormatComeFromTheProgramsOwnSettings) {
    host::OwnSettings()->remove(QStringLiteral("recording"));
    recording::RecordingSettings settings = recording::RecordingSettings::Load();
    EXPECT_EQ(settings.folder, QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    EXPECT_EQ(settings.container, recording::Container::Mp4);
    host::OwnSettings()->setValue(QStringLiteral("recording/format"), QStringLiteral("webm"));
    EXPECT_EQ(recording::RecordingSettings::Load().container, recording::Container::WebM);
    EXPECT_EQ(recording::MovieFileName(QDateTime(QDate(2024, 3, 9), QTime(7, 5, 2)),
                                       recording::Container::WebM),
              host::ExecutableName() + u"-20240309-070502.webm"_qs);
}
