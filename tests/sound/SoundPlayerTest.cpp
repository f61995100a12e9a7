/*
 * These tests play real tone files through sound::Play and judge the result by how long calls take
 * and which channels still sound. The fixture writes its tones into a temporary folder before each
 * test and closes all channels afterwards, because channels belong to the process and would
 * otherwise sound on into the next test. Synchronous plays are timed with TimedSyncPlay.
 * Asynchronous ones are followed by asking ChannelPlaying, repeatedly through WaitFor where the
 * end of a sound matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>

#include "FakeModal.h"
#include "FakeWaits.h"
#include "SoundFiles.h"
#include "WaitFor.h"
#include "sound/SoundOutput.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundType.h"

using sound::ChannelPlaying;
using sound::CloseAll;
using sound::Play;

// Sync plays end when the last samples reach the mixer, up to one period (23 ms) before they
// are heard: the lower bounds below allow for that.
namespace {

const QString S1 = QStringLiteral("S1");
const QString S2 = QStringLiteral("S2");
const QString S3 = QStringLiteral("S3");
const QString S4 = QStringLiteral("S4");

class SoundPlayerTest : public testing::Test {
  protected:
    // The two lengths are far apart on purpose: a channel still sounding well after 300 ms can
    // only be playing the long tone. ASSERT stops a test whose files could not be written, since
    // its timings would mean nothing.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(SoundFiles::WriteWave(path("short.wav"), 300));
        ASSERT_TRUE(SoundFiles::WriteWave(path("long.wav"), 2000));
    }
    // Runs before the members are destroyed, so no channel is still sounding a file when the
    // folder is deleted.
    void TearDown() override { CloseAll(); }

    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    FakeModal modal;
};

// Plays `file` synchronously and returns how long the call took.
qint64 TimedSyncPlay(const QString& file, const QString& channel) {
    QElapsedTimer clock;
    clock.start();
    // The last argument, the pause after the sound, is 0, so the time measured is that of the
    // sound alone.
    Play(file, channel, true, 0);
    return clock.elapsed();
}

}  // namespace

TEST(SoundPlayerCloseAll, ChannelsNeverOpenedCloseQuietly) {
    CloseAll();
    CloseAll();
    for (const QString& channel : {S1, S2, S3, S4})
        EXPECT_FALSE(ChannelPlaying(channel));
}

// In a process of its own, whose first play finds no usable audio driver.
TEST(AudioDeviceDeathTest, WithoutADeviceFallsBackToTheDummyDriverInRealTime) {
    // The threadsafe style starts the test program afresh for the child, so audio initialised by
    // earlier tests is not carried over into it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, where a failed EXPECT would not reach the parent, so both
    // findings go into the exit code. It is 0 only if the dummy driver was chosen and the 300 ms
    // tone took at least 250 ms. The driver variable has to be set before the first play, because
    // SDL reads it when audio starts.
    EXPECT_EXIT(
        {
            qputenv("SDL_AUDIODRIVER", "no-such-driver");
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("short.wav"));
            SoundFiles::WriteWave(file, 300);
            const qint64 elapsed = TimedSyncPlay(file, S1);
            const bool dummy =
                SDL_GetCurrentAudioDriver() && QByteArray(SDL_GetCurrentAudioDriver()) == "dummy";
            std::exit(dummy && elapsed >= 250 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// No dot is needed and case is ignored: "chimewav" ends in "wav" and is a Wave, while "a.midi"
// ends in "idi" and "a.wav " in "av ", so both are None.
TEST(SoundType, ComesFromTheLastThreeCharacters) {
    using sound::SoundType;
    const struct {
        const char* file;
        SoundType type;
    } cases[] = {
        {"a.wav", SoundType::Wave},  {"a.Wav", SoundType::Wave},  {"C:\\s\\A.WAV", SoundType::Wave},
        {"a.mp3", SoundType::Mpeg},  {"a.MID", SoundType::Midi},  {"a.midi", SoundType::None},
        {"a.wave", SoundType::None}, {"chime", SoundType::None},  {"chimewav", SoundType::Wave},
        {"a.wav ", SoundType::None}, {"a. WAV", SoundType::Wave}, {"", SoundType::None},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(sound::SoundTypeOf(QString::fromUtf8(row.file)), row.type) << row.file;
    }
    // Indexes count from zero, so "s3" gives 2, in either case of the letter.
    EXPECT_EQ(sound::ChannelIndex(QStringLiteral("s3")), 2);
    EXPECT_FALSE(sound::ChannelIndex(QStringLiteral("S5")));
}

TEST_F(SoundPlayerTest, SyncPlayReturnsWhenTheSoundEndsThenPauses) {
    // Records the pauses asked for. The wait for the sound itself still takes real time, as the
    // lower bound of 250 ms shows.
    FakeWaits waits;
    const qint64 elapsed = TimedSyncPlay(path("short.wav"), S1);
    EXPECT_GE(elapsed, 250);
    EXPECT_LT(elapsed, 1500);
    EXPECT_FALSE(ChannelPlaying(S1));

    Play(path("short.wav"), S1, true, 40);
    // One entry for each play: the first asked for a pause of 0, the second for 40. The length of
    // the sound does not appear here.
    EXPECT_EQ(waits.sleeps, (std::vector<int>{0, 40}));
}

TEST_F(SoundPlayerTest, AsyncPlayReturnsAtOnceWithTheChannelPlaying) {
    FakeWaits waits;
    QElapsedTimer clock;
    clock.start();
    Play(path("short.wav"), S1, false, 0);
    // Less than the tone's 300 ms, so the call cannot have waited for its end.
    EXPECT_LT(clock.elapsed(), 200);
    EXPECT_TRUE(ChannelPlaying(S1));
    EXPECT_EQ(waits.sleeps, std::vector<int>{0});
    EXPECT_TRUE(WaitFor([] { return !ChannelPlaying(S1); }));
    // The clock has run since before the play, so this shows that the tone was not cut short.
    EXPECT_GE(clock.elapsed(), 250);
}

TEST_F(SoundPlayerTest, APlayCutsOffItsOwnChannelOnly) {
    Play(path("long.wav"), S2, false, 0);
    Play(path("long.wav"), S3, false, 0);
    Play(path("short.wav"), S2, false, 0);
    // Had the long sound kept going on "S2", the channel would sound for two seconds.
    EXPECT_TRUE(WaitFor([] { return !ChannelPlaying(S2); }, 1200));
    // The wait above gives up after 1200 ms, which leaves the 2000 ms tone on "S3" time to be
    // still sounding.
    EXPECT_TRUE(ChannelPlaying(S3));
    CloseAll();
    EXPECT_FALSE(ChannelPlaying(S3));
}

TEST_F(SoundPlayerTest, ExtensionDecidesWhetherTheChannelPlaysAgain) {
    // The contents are written under names without an extension and then copied, so the decoders
    // always get good data and only the name can decide.
    ASSERT_TRUE(SoundFiles::WriteWave(path("wave"), 1000));
    ASSERT_TRUE(SoundFiles::WriteMp3(path("mpeg"), 1000));
    ASSERT_TRUE(SoundFiles::WriteMidi(path("midi"), 4, 250));
    const struct {
        const char* name;
        const char* content;
        bool plays;
    } cases[] = {
        {"a.wav", "wave", true},    {"b.Wav", "wave", true},        {"c.WAV", "wave", true},
        {"tone.mp3", "mpeg", true}, {"tune.mid", "midi", true},     {"tune.midi", "midi", false},
        {"d.wave", "wave", false},  {"noextension", "wave", false}, {"e.wav  ", "wave", false},
    };
    for (const auto& row : cases) {
        const QString file = path(QString::fromUtf8(row.name));
        ASSERT_TRUE(QFile::copy(path(QString::fromUtf8(row.content)), file));
        // The long sound comes first so that silence afterwards proves something: a name of no
        // known type still ends what the channel was playing.
        Play(path("long.wav"), S4, false, 0);
        Play(file, S4, false, 0);
        // Long enough for a stopped channel to fall silent, and far shorter than the 1000 ms files
        // that should be sounding.
        QThread::msleep(80);
        EXPECT_EQ(ChannelPlaying(S4), row.plays) << row.name;
    }
}

TEST_F(SoundPlayerTest, MissingFileLeavesTheChannelSounding) {
    // Unlike a file of unknown type, a missing file or an empty path does not stop the earlier
    // sound, not even in a synchronous play.
    Play(path("long.wav"), S2, false, 0);
    Play(path("absent.wav"), S2, false, 0);
    Play(QString(), S2, true, 0);
    EXPECT_TRUE(ChannelPlaying(S2));
}

TEST_F(SoundPlayerTest, WhateverThePathHoldsNothingIsShownAndNothingSounds) {
    QFile garbage(path("garbage.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    QByteArray bytes(4096, '\0');
    // A fixed pattern keeps the test repeatable. It begins with the bytes 13 and 151, so it has no
    // WAV header.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    garbage.write(bytes);
    garbage.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.wav")));
    ASSERT_TRUE(QFile::copy(path("short.wav"), path("noise.mp3")));

    // The last path would name a real sound if it were cut off at its null character, so it must
    // not play either.
    for (const QString& file : {path("garbage.wav"), path("folder.wav"), path("missing.mid"),
                                QString(), path("\"quoted\".wav"), path("short.wav") + '\0'}) {
        for (const QString& channel : {S1, QStringLiteral("S5"), QString()}) {
            // Every call is synchronous, so a 300 ms tone played to its end would exceed this
            // limit.
            EXPECT_LT(TimedSyncPlay(file, channel), 250) << file.toStdString();
            EXPECT_FALSE(ChannelPlaying(channel));
        }
    }
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(modal.dialogCount, 0);
}

TEST_F(SoundPlayerTest, PathWithSpacesQuotesAndKanaPlays) {
    // The quotes are part of the file name and must reach the file system unchanged. A play of 250
    // ms or more shows that the file was found.
    const QString file = path(QStringLiteral("案内 \"チャイム\" 1.wav"));
    ASSERT_TRUE(SoundFiles::WriteWave(file, 300));
    EXPECT_GE(TimedSyncPlay(file, S3), 250);
}

TEST_F(SoundPlayerTest, Mp3AndMidiPlayForTheirRealLength) {
    ASSERT_TRUE(SoundFiles::WriteMp3(path("tone.mp3"), 400));
    // Two notes of 250 ms make 500 ms, hence the lower bound of 450 below.
    ASSERT_TRUE(SoundFiles::WriteMidi(path("tune.mid"), 2, 250));
    const qint64 mp3 = TimedSyncPlay(path("tone.mp3"), S1);
    EXPECT_GE(mp3, 350);
    EXPECT_LT(mp3, 1500);
    // The synthesiser's inaudible release after the last note does not hold the caller.
    const qint64 midi = TimedSyncPlay(path("tune.mid"), S2);
    EXPECT_GE(midi, 450);
    EXPECT_LT(midi, 2000);
}

TEST_F(SoundPlayerTest, MissingSoundFontLeavesMidiSilentOnly) {
    ASSERT_TRUE(SoundFiles::WriteMidi(path("tune.mid"), 2, 250));
    // Two notes would take 500 ms, so returning within 200 shows that the tune was skipped. The
    // wave that follows on the same channel shows that the channel still works.
    sound::SetSoundFont(path("none.sf2"));
    EXPECT_LT(TimedSyncPlay(path("tune.mid"), S2), 200);
    EXPECT_GE(TimedSyncPlay(path("short.wav"), S2), 250);
    // The soundfont is set for the whole process, so later MIDI tests need the default back.
    sound::SetSoundFont(SoundOutput::DefaultSoundFont);
}
