/*
 * Checks which panel actions start a sound, and on which of the player's channels. The fixture
 * puts two tone files and a fare file into a temporary folder; each test names a tone in the
 * options, works the panel and asks whether "S1" or "S2" is playing. A tone outlasts the click
 * that started it, so a test closes all sounds before it checks a later click.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "FareBytes.h"
#include "SoundFiles.h"
#include "StartedProgram.h"
#include "control/AttachedTape.h"
#include "sound/SoundPlayer.h"

namespace {

// Sounds the panel plays, each a tone long enough to be still playing when checked.
class PanelSounds : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        ASSERT_TRUE(SoundFiles::WriteWave(reset(), 2000));
        ASSERT_TRUE(SoundFiles::WriteWave(folder.filePath(u"step.wav"_qs), 2000));
        options().FareDataFolder = folder.path();
        // Named so that setRoute finds it as route 4; its three stops make stop 3 the end.
        QFile route(folder.filePath(u"4.hy3"_qs));
        ASSERT_TRUE(route.open(QIODevice::WriteOnly));
        route.write(FareBytes::route(3));
    }
    void TearDown() override {
        sound::CloseAll();
        StartedProgram::TearDown();
    }
    QString reset() const { return folder.filePath(u"reset.wav"_qs); }
    static bool playing(const char* channel) {
        return sound::ChannelPlaying(QLatin1String(channel));
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(PanelSounds, EveryKeyPlaysTheResetSoundEvenWhenIgnored) {
    options().SoundReset = reset();
    for (int key : {10, 1, 2, 3, 4, 5})
        panel().keypadKey(key).click();
    // The accepted keys left S1 playing; once it is silent, only the sixth digit can start it
    // again.
    sound::CloseAll();
    panel().keypadKey(6).click();  // a sixth route digit
    EXPECT_EQ(panel().keypadDisplay(0).text(), u"12345"_qs);
    EXPECT_TRUE(playing("S1"));
}

TEST_F(PanelSounds, RouteAndSectionListsPlayDifferentSounds) {
    options().SoundReset = reset();
    // The section list has to go first: after the route list S1 would be busy and the silence
    // could not be checked.
    emit panel().sectionDigitList(0).itemClicked(panel().sectionDigitList(0).item(1));
    EXPECT_FALSE(playing("S1"));
    emit panel().routeDigitList(0).itemClicked(panel().routeDigitList(0).item(1));
    EXPECT_TRUE(playing("S1"));
}

TEST_F(PanelSounds, RouteSetSoundPlaysAlsoWhenTheRouteIsRefused) {
    options().SoundRouteSet = reset();
    // The folder has no 99.hy3, so the set ends in one message.
    panel().drive().setRoute(u"99"_qs, u"1"_qs);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(playing("S1"));
}

TEST_F(PanelSounds, StepSoundOnS2ButNotAtTheEnds) {
    options().StepSound.File = folder.filePath(u"step.wav"_qs);
    panel().drive().setRoute(u"4"_qs, u"1"_qs);
    panel().stepButton(0).click();  // already at stop 1
    EXPECT_FALSE(playing("S2"));
    panel().stepButton(1).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 2);
    EXPECT_TRUE(playing("S2"));
    panel().stepButton(1).click();
    // The step from 2 to 3 started S2 too.
    sound::CloseAll();
    panel().stepButton(1).click();  // stop 3 is the last
    EXPECT_EQ(panel().drive().route().CurrentStop, 3);
    EXPECT_FALSE(playing("S2"));
}

TEST_F(PanelSounds, ExitSilencesEverythingBeforeTheProcessEnds) {
    options().SoundReset = reset();
    panel().keypadKey(1).click();
    ASSERT_TRUE(playing("S1"));
    bool silentAtEnd = false;
    bool engineReleased = false;
    // Takes its readings at the moment the process would end; after close() returns, the order
    // could no longer be told.
    host::setEndProcessHandler([&] {
        ++endProcessCalls;
        silentAtEnd = !playing("S1");
        engineReleased = control::SpeechEngine() == nullptr;
    });
    modal.answers = {host::MessageAnswer::Yes};
    panel().close();
    EXPECT_EQ(endProcessCalls, 1);
    EXPECT_TRUE(silentAtEnd);
    EXPECT_TRUE(engineReleased);
}
