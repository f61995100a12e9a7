/*
 * Exercises the tape buttons of a started panel, from the click to what follows it: the tape
 * position, the stop on the board, the speech and the chimes. The fixtures write small fare,
 * announcement and wave files to a temporary folder, and drive().setRoute loads them. The tests
 * then press buttons and read the result back through control, sound and the panel's route.
 * TapeStart holds the engine's start at a gate, so a test can look at the panel before, during and
 * after it. The last test uses the sample files and the keypad instead.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <future>

#include "FareBytes.h"
#include "SoundFiles.h"
#include "StartedProgram.h"
#include "announce/AnnouncementFileWriter.h"
#include "control/AttachedTape.h"
#include "desktop/GroupFrame.h"
#include "drive/TapePlayer.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/SoundOutput.h"
#include "sound/SoundPlayer.h"

namespace {

// The tape group of the started panel over a route of five stops, its fare file and its
// announcement file side by side, chimes playing beside the speech.
class TapeButtons : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        ASSERT_TRUE(control::SpeechAvailable());
        writeRoute();
    }
    void TearDown() override {
        sound::CloseAll();
        StartedProgram::TearDown();
    }

    void writeRoute() {
        options().FareDataFolder = folder.path();
        options().AnnounceDataFolder = folder.path();
        options().ChimeSound.SyncFlags = {0, -1};
        options().ChimeSound.ByFlagFlags = {0, -1};
        for (int i = 0; i < 3; ++i) {
            options().ChimeSound.Files[size_t(i)] = chime(i + 1);
            ASSERT_TRUE(SoundFiles::WriteWave(chime(i + 1), 2000));
        }
        write(u"5.hy3"_qs, FareBytes::route(5));
        // Each tape entry is its text, a step flag and a chime flag. Entry 1 (0, 3) takes chime 3
        // and leaves the board alone; entries 2 and 3 (1, 1 and 1, 2) move the board one stop and
        // take chimes 1 and 2. Next pressed three times from stop 1 therefore shows stops 1, 2 and
        // 3.
        writeTape(u"5"_qs, {{u"発車します"_qs, 0, 3},
                            {u"次は停留所2です"_qs, 1, 1},
                            {u"次は停留所3です"_qs, 1, 2}});
    }

    QString chime(int n) const { return folder.filePath(QStringLiteral("chime%1.wav").arg(n)); }
    // WriteOnly empties a file that is already there, so a test can replace the tape from
    // writeRoute. The file is closed when `file` leaves scope, before the next setRoute reads it.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void writeTape(const QString& route, const std::vector<TapeEntry>& entries) {
        write(route + u"tp.csv"_qs, announce::EncodeAnnouncementFile(entries));
    }
    // Asks for the group and the buttons apart, since before the first load the group is enabled
    // while Next is not.
    bool tapeReady() {
        return panel().tapeGroup().isEnabled() && panel().tapeNextButton().isEnabled() &&
               panel().tapeBackButton().isEnabled() && panel().tapeStopButton().isEnabled() &&
               panel().tapeAdjustButton().isEnabled();
    }
    qint16 currentStop() { return panel().drive().route().CurrentStop; }
    static bool playing(const char* channel) {
        return sound::ChannelPlaying(QLatin1String(channel));
    }
    static JapaneseSpeechEngine& engine() { return *control::SpeechEngine(); }

    QTemporaryDir folder;
};

// The same panel with the engine's start held back until the test lets it go: the real engine,
// created once released, or none when the test says it cannot start.
class TapeStart : public TapeButtons {
  protected:
    // Leaves out TapeButtons::SetUp and its check of SpeechAvailable, and installs the factory
    // before the program starts, so that a start at any moment goes through the gate.
    void SetUp() override {
        drive::TapePlayer::SetSpeechEngineFactory(
            [this, gate = released.get_future().share()](const SpeechResources& resources) {
                // Counted before the wait, so starts == 1 means that the factory has been entered,
                // not that there is an engine. It has to run off the test's thread, because the
                // test is what opens the gate while this call is blocked.
                ++starts;
                gate.wait();
                return startFails ? nullptr : JapaneseSpeechEngine::Create(resources);
            });
        StartedProgram::SetUp();
        writeRoute();
    }
    // The gate is opened first, as a factory still blocked in wait would never return while the
    // program is taken down. The factory holds `this`, so it is replaced by an empty one before
    // the fixture goes.
    void TearDown() override {
        release();
        TapeButtons::TearDown();
        drive::TapePlayer::SetSpeechEngineFactory({});
    }

    // A promise takes one value and throws on a second, and TearDown releases again after a test
    // that already did; the flag makes further calls do nothing.
    void release() {
        if (!isReleased)
            released.set_value();
        isReleased = true;
    }
    // Runs the event loop until `condition` holds; it sleeps only until an event comes.
    template <typename Condition>
    static bool RunEventsUntil(Condition condition) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        return condition();
    }
    bool available() {
        return panel().tapeGroup().isEnabled() && panel().tapeGroup().title() == u"音合使用可"_qs;
    }
    // A failed load disables the group too but leaves the title at 音合使用可, so the title is what
    // tells a missing engine from a bad file.
    bool unavailable() {
        return !panel().tapeGroup().isEnabled() &&
               panel().tapeGroup().title() == u"音合使用不可"_qs;
    }

    std::promise<void> released;
    bool isReleased = false;
    std::atomic<int> starts = 0;
    bool startFails = false;
};

}  // namespace

TEST_F(TapeStart, TheGroupIsAvailableAtOnceAndTheFirstLoadStartsTheEngine) {
    EXPECT_TRUE(available());
    EXPECT_FALSE(panel().tapeNextButton().isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(starts, 0);

    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    EXPECT_EQ(control::GetTapeCount(), 3);
    EXPECT_EQ(currentStop(), 1);
    EXPECT_TRUE(tapeReady());
    ASSERT_TRUE(RunEventsUntil([&] { return starts == 1; }));

    release();
    // No events run between release and this call, so SpeechEngine has to come back with the
    // engine by itself, without help from the event loop.
    ASSERT_NE(control::SpeechEngine(), nullptr);
    EXPECT_TRUE(tapeReady());
    EXPECT_TRUE(available());
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    EXPECT_EQ(starts, 1);
}

TEST_F(TapeStart, AFailedFirstLoadDisablesTheGroupAndStartsNoEngine) {
    write(u"6.hy3"_qs, FareBytes::route(5));
    write(u"6tp.csv"_qs, "a,1,1\r\nb,x,1\r\n");
    panel().drive().setRoute(u"6"_qs, u"1"_qs);
    EXPECT_FALSE(panel().tapeGroup().isEnabled());
    EXPECT_EQ(panel().tapeGroup().title(), u"音合使用可"_qs);
    EXPECT_EQ(control::GetTapeCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(starts, 0);
}

TEST_F(TapeStart, AnEngineThatCannotStartMakesTheGroupUnavailable) {
    startFails = true;
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    release();
    // The failure reaches the group through the event loop, hence the wait. The second setRoute
    // then shows that the start is not tried again, with starts still at 1.
    ASSERT_TRUE(RunEventsUntil([&] { return unavailable(); }));
    EXPECT_FALSE(control::SpeechAvailable());
    EXPECT_EQ(control::SpeechEngine(), nullptr);
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    EXPECT_TRUE(unavailable());
    EXPECT_EQ(starts, 1);
}

TEST_F(TapeStart, ATapeButtonPressedBeforeTheEngineIsReadyWaitsForItAndSpeaks) {
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    release();
    panel().stepTapeForward();
    EXPECT_EQ(control::GetTapePos(), 1);
    EXPECT_TRUE(engine().Speaking());
    EXPECT_TRUE(tapeReady());
    panel().stopSpeech();
    EXPECT_FALSE(engine().Speaking());
}

TEST_F(TapeStart, ReleaseDuringTheStartEndsItAndTheLateReadyChangesNothing) {
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    // Waits until the factory has been entered, so that ReleaseSpeech meets a start in progress
    // and not one that has yet to begin.
    ASSERT_TRUE(RunEventsUntil([&] { return starts == 1; }));
    release();
    control::ReleaseSpeech();
    EXPECT_EQ(control::SpeechEngine(), nullptr);
    EXPECT_FALSE(control::SpeechAvailable());
    QCoreApplication::processEvents();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Mix_Playing(SoundOutput::SpeechChannel));
}

TEST_F(TapeButtons, NextSpeaksAndStepsTheBoardAndStopEndsTheSpeech) {
    EXPECT_EQ(panel().tapeGroup().title(), u"音合使用可"_qs);
    EXPECT_FALSE(panel().tapeNextButton().isEnabled());
    // An empty keypad: route 0 has no files, and its refused route set leaves the tape alone.
    panel().setEnteredRoute(1);
    EXPECT_TRUE(panel().tapeGroup().isEnabled());
    EXPECT_FALSE(panel().tapeNextButton().isEnabled());

    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    ASSERT_TRUE(tapeReady());
    panel().tapeNextButton().click();
    EXPECT_EQ(control::GetTapePos(), 1);
    EXPECT_EQ(currentStop(), 1);  // entry 1 does not step
    EXPECT_TRUE(engine().Speaking());
    panel().tapeNextButton().click();
    EXPECT_EQ(currentStop(), 2);
    EXPECT_TRUE(engine().Speaking());
    panel().tapeStopButton().click();
    EXPECT_FALSE(engine().Speaking());
}

TEST_F(TapeButtons, AtTheEndNextIsSilentButStillStepsTheBoard) {
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    for (int i = 0; i < 3; ++i)
        panel().tapeNextButton().click();
    ASSERT_EQ(currentStop(), 3);
    // Speech and chimes of the first three clicks are ended here, so the silence checked below
    // belongs to the fourth click alone.
    panel().tapeStopButton().click();
    sound::CloseAll();
    panel().tapeNextButton().click();
    // The position stays at 3, the last entry, while the board still goes from 3 to 4 of its five
    // stops.
    EXPECT_EQ(control::GetTapePos(), 3);
    EXPECT_FALSE(engine().Speaking());
    EXPECT_FALSE(playing("S3"));
    EXPECT_EQ(currentStop(), 4);
}

TEST_F(TapeButtons, BackRightAfterALoadIsSilentAndNextThenSpeaksEntry2) {
    panel().drive().setRoute(u"5"_qs, u"2"_qs);
    // Back lands on entry 1 without speaking, so the Next after it goes on to entry 2, whose step
    // flag moves the board from 2 to 3. A Next straight after the load would have taken entry 1.
    panel().tapeBackButton().click();
    EXPECT_EQ(control::GetTapePos(), 1);
    EXPECT_FALSE(engine().Speaking());
    EXPECT_EQ(currentStop(), 2);
    panel().tapeNextButton().click();
    EXPECT_EQ(control::GetTapePos(), 2);
    EXPECT_TRUE(engine().Speaking());
    EXPECT_EQ(currentStop(), 3);
}

TEST_F(TapeButtons, NextChimesOnS3AndBackOnS2ByTheFlag) {
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    panel().tapeNextButton().click();
    EXPECT_TRUE(playing("S3"));
    EXPECT_FALSE(playing("S2"));
    panel().tapeNextButton().click();
    sound::CloseAll();
    panel().tapeBackButton().click();  // entry 1: chime 3 and no step
    EXPECT_EQ(control::GetTapePos(), 1);
    EXPECT_TRUE(playing("S2"));
    EXPECT_FALSE(playing("S3"));
    EXPECT_EQ(currentStop(), 2);
}

TEST_F(TapeButtons, AdjustShowsTheSpeechDialogOverThePanel) {
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    QString title;
    QWidget* owner = nullptr;
    modal.onDialog = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        owner = dialog.parentWidget();
        return int(QDialog::Rejected);
    };
    panel().tapeAdjustButton().click();
    EXPECT_EQ(modal.dialogCount, 1);
    EXPECT_EQ(title, u"音声の調節"_qs);
    EXPECT_EQ(owner, &panel());
}

TEST_F(TapeButtons, ChimeFilesFollowTheChimeOptions) {
    EXPECT_EQ(drive::TapePlayer::ChimeFile(options(), TapeChime::None), QString());
    EXPECT_EQ(drive::TapePlayer::ChimeFile(options(), TapeChime::Flag2), chime(2));
    options().ChimeSound.File = chime(3);
    EXPECT_EQ(drive::TapePlayer::ChimeFile(options(), TapeChime::Always), chime(3));
}

// A route whose fare file is missing is refused whole: the tape keeps the route in use.
TEST_F(TapeButtons, ARefusedRouteLeavesTheTapeOfTheRouteInUse) {
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    ASSERT_EQ(control::GetTapeCount(), 3);
    writeTape(u"8"_qs, {{u"回送中です"_qs, 0, 0}});
    panel().drive().setRoute(u"8"_qs, u"1"_qs);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(tapeReady());
    EXPECT_EQ(control::GetTapeCount(), 3);
    EXPECT_EQ(control::Tape().Entry(1).Text, u"発車します"_qs);
}

TEST_F(TapeButtons, BadLinesOfTheReadingsFileAreShownByLineAndTheTapeStillSpeaks) {
    write(u"readings.csv"_qs, "東町,ひがしまち\n星見台\n西原,nishihara\n");
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    ASSERT_EQ(modal.messages.size(), 1u);
    const QString text = modal.messages[0].text;
    EXPECT_TRUE(text.contains(u"readings.csv"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2行目"_qs) && text.contains(u"3行目"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"1行目"_qs)) << text.toStdString();
    ASSERT_TRUE(tapeReady());
    panel().tapeNextButton().click();
    EXPECT_TRUE(engine().Speaking());
    panel().tapeStopButton().click();
}

TEST_F(TapeButtons, ReadingsWrittenInTheTapeThatAreNotKanaAreShownByLine) {
    writeTape(u"5"_qs, {{u"発車します"_qs, 0, 3},
                        {u"次は、大通《Odori》です。"_qs, 1, 1},
                        {u"次は、｜大通《大通り》、東町《ひがしまち》です。"_qs, 1, 1}});
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    ASSERT_EQ(modal.messages.size(), 1u);
    const QString text = modal.messages[0].text;
    EXPECT_TRUE(text.contains(u"2行目: 大通《Odori》"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"3行目: 大通《大通り》"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"ひがしまち"_qs)) << text.toStdString();
    EXPECT_TRUE(tapeReady());
}

TEST_F(TapeButtons, AFailedLoadLeavesNothingToSpeakWhenDisplayClearGivesTheGroupBack) {
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    panel().tapeNextButton().click();
    write(u"6.hy3"_qs, FareBytes::route(5));
    write(u"6tp.csv"_qs, "a,1,1\r\nb,x,1\r\n");
    panel().drive().setRoute(u"6"_qs, u"1"_qs);
    EXPECT_FALSE(panel().tapeGroup().isEnabled());
    EXPECT_EQ(control::GetTapeCount(), 0);

    // The first click is the clear and the second its release, after which the group is enabled
    // again.
    panel().displayClearButton().click();
    panel().displayClearButton().click();
    ASSERT_TRUE(panel().tapeGroup().isEnabled());
    // Stop ends what may be left of entry 1 of route 5. Next then finds an empty tape and does
    // nothing, unlike Next at the end of a loaded tape, which still steps the board.
    panel().tapeStopButton().click();
    panel().tapeNextButton().click();
    EXPECT_FALSE(engine().Speaking());
    EXPECT_EQ(currentStop(), 1);

    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    EXPECT_TRUE(tapeReady());
    EXPECT_EQ(control::GetTapeCount(), 3);
}

TEST_F(TapeButtons, ARefusedFileIsNamedWithItsReasonInTheGroupsToolTipUntilAFileLoads) {
    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    EXPECT_TRUE(panel().tapeGroup().toolTip().isEmpty());

    write(u"6.hy3"_qs, FareBytes::route(5));
    write(u"6tp.csv"_qs, "a,1,1\r\nb,0,x\r\n");
    panel().drive().setRoute(u"6"_qs, u"1"_qs);
    EXPECT_TRUE(modal.messages.empty());
    const QString refused = panel().tapeGroup().toolTip();
    EXPECT_TRUE(refused.contains(QDir::toNativeSeparators(folder.filePath(u"6tp.csv"_qs))))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(u"2 行目のチャイムフラグ（3 番目の項目）"_qs))
        << refused.toStdString();

    // Display clear and its release leave it standing.
    panel().displayClearButton().click();
    panel().displayClearButton().click();
    EXPECT_TRUE(panel().tapeGroup().isEnabled());
    EXPECT_EQ(panel().tapeGroup().toolTip(), refused);

    // A missing file is named too.
    write(u"7.hy3"_qs, FareBytes::route(5));
    panel().drive().setRoute(u"7"_qs, u"1"_qs);
    EXPECT_TRUE(panel().tapeGroup().toolTip().contains(u"7tp.csv"_qs));

    panel().drive().setRoute(u"5"_qs, u"1"_qs);
    EXPECT_TRUE(tapeReady());
    EXPECT_TRUE(panel().tapeGroup().toolTip().isEmpty());
}

// A first start with the sample route: keyed in, set, then driven by "送り" alone.
TEST_F(StartedProgram, SampleRouteIsDrivenByTheTapeAlone) {
    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    options().AnnounceDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    for (int key : {RouteEntry::RouteKey, 1, RouteEntry::SectionKey, 1})
        panel().keypadKey(key).click();
    panel().resetButton(1).click();
    ASSERT_TRUE(modal.messages.empty());
    // What the event loop does by itself once the engine has started.
    control::FinishSpeechStart();
    ASSERT_TRUE(panel().tapeNextButton().isEnabled());
    ASSERT_TRUE(panel().tapeGroup().isEnabled());
    EXPECT_EQ(panel().tapeGroup().title(), u"音合使用可"_qs);

    // Departure words, stop 2, a notice without a step, stops 3 and 4.
    for (qint16 stop : {1, 2, 2, 3, 4}) {
        panel().tapeNextButton().click();
        EXPECT_EQ(panel().drive().route().CurrentStop, stop);
        EXPECT_TRUE(control::SpeechEngine()->Speaking());
    }
    panel().tapeStopButton().click();
    EXPECT_FALSE(control::SpeechEngine()->Speaking());
    // TapeButtons::TearDown does not run for this fixture, so the test closes the sound itself.
    sound::CloseAll();
}
