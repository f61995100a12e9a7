#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>

#include "SoundFiles.h"
#include "WaitFor.h"
#include "sound/AudioDevice.h"
#include "sound/SoundChannel.h"

namespace {

// Far less than any file below, so each is decoded in many turns while it plays.
constexpr int DecodeAheadMs = 100;
// The mixer takes a period (23 ms) at a time.
constexpr int PeriodMs = 24;

// Watches the mixer's output: where the first and the last sound fell, counted in frames of
// the output, and how many frames sounded. A sound that plays without a gap sounds on every
// frame in between.
class HeardFrames {
  public:
    HeardFrames() { Mix_SetPostMix(&HeardFrames::watch, this); }
    ~HeardFrames() { Mix_SetPostMix(nullptr, nullptr); }

    int heardMs() const { return int(qint64(m_heard) * 1000 / frequency()); }
    // From the first sounding frame to the last, gaps included.
    int spanMs() const { return m_heard ? int((m_last - m_first + 1) * 1000 / frequency()) : 0; }
    bool anyHeard() const { return m_heard > 0; }

  private:
    static int frequency() { return AudioDevice::instance()->frequency(); }

    static void watch(void* self, Uint8* stream, int length) {
        auto* heard = static_cast<HeardFrames*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        const int frames = length / int(2 * sizeof(Sint16));
        for (int frame = 0; frame < frames; ++frame) {
            if (samples[2 * frame] == 0 && samples[2 * frame + 1] == 0)
                continue;
            const qint64 position = heard->m_mixed + frame;
            if (heard->m_heard++ == 0)
                heard->m_first = position;
            heard->m_last = position;
        }
        heard->m_mixed += frames;
    }

    std::atomic<qint64> m_mixed = 0;
    std::atomic<qint64> m_heard = 0;
    std::atomic<qint64> m_first = 0;
    std::atomic<qint64> m_last = 0;
};

class Streaming : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(device->isOpen());
    }
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    QByteArray file(const char* name) const { return QFile::encodeName(path(name)); }

    QTemporaryDir folder;
    std::shared_ptr<AudioDevice> device = AudioDevice::instance();
};

struct LongFile {
    const char* name;
    bool midi;
    int shortestMs;
    int longestMs;
};

void PrintTo(const LongFile& file, std::ostream* out) {
    *out << file.name;
}

class LongFiles : public Streaming, public testing::WithParamInterface<LongFile> {};

}  // namespace

// Six turns of the decode-ahead for each: the sound is all heard, without a gap, and the
// synchronous play returns once it has ended.
TEST_P(LongFiles, PlayToTheirEndWithoutAGapAndSyncPlayWaitsForIt) {
    ASSERT_TRUE(SoundFiles::WriteWave(path("tone.wav"), 600));
    ASSERT_TRUE(SoundFiles::WriteMp3(path("tone.mp3"), 600));
    // Three notes of 200 ms and their release.
    ASSERT_TRUE(SoundFiles::WriteMidi(path("tune.mid"), 3, 200));
    SoundChannel channel(device, 0, QStringLiteral("S1"), DecodeAheadMs);
    const HeardFrames heard;
    QElapsedTimer clock;
    clock.start();
    channel.playSync(file(GetParam().name), GetParam().midi);
    const qint64 elapsed = clock.elapsed();
    const int heardAtReturn = heard.heardMs();

    EXPECT_GE(heardAtReturn, GetParam().shortestMs);
    EXPECT_LE(heardAtReturn, GetParam().longestMs);
    EXPECT_LE(heard.spanMs() - heardAtReturn, PeriodMs);
    EXPECT_GE(elapsed, heardAtReturn - PeriodMs);
    EXPECT_FALSE(channel.playing());
    // Nothing of it is left to be mixed.
    EXPECT_FALSE(WaitFor([&] { return heard.heardMs() > heardAtReturn; }, 2 * PeriodMs));
}

INSTANTIATE_TEST_SUITE_P(Cases, LongFiles,
                         testing::Values(LongFile{"tone.wav", false, 590, 610},
                                         LongFile{"tone.mp3", false, 590, 640},
                                         LongFile{"tune.mid", true, 600, 1000}),
                         [](const auto& info) {
                             return std::string(info.param.midi ? "Midi"
                                                : QByteArray(info.param.name).endsWith("mp3")
                                                    ? "Mp3"
                                                    : "Wave");
                         });

TEST_F(Streaming, ANewPlayStopsTheStreamingOne) {
    ASSERT_TRUE(SoundFiles::WriteWave(path("long.wav"), 3000));
    ASSERT_TRUE(SoundFiles::WriteWave(path("short.wav"), 200));
    SoundChannel channel(device, 1, QStringLiteral("S2"), DecodeAheadMs);
    const HeardFrames heard;
    channel.playAsync(file("long.wav"), false);
    ASSERT_TRUE(WaitFor([&] { return heard.heardMs() >= 2 * DecodeAheadMs; }));
    const int heardBefore = heard.heardMs();
    channel.playAsync(file("short.wav"), false);
    EXPECT_TRUE(channel.playing());
    ASSERT_TRUE(WaitFor([&] { return !channel.playing(); }));
    // The short sound in full after what was heard of the long one, and nothing more.
    EXPECT_NEAR(heard.heardMs() - heardBefore, 200, PeriodMs + 10);
    EXPECT_LT(heard.heardMs(), 1500);
}

TEST_F(Streaming, CloseAndTheChannelsEndStopTheStreamAtOnce) {
    ASSERT_TRUE(SoundFiles::WriteWave(path("long.wav"), 3000));
    const HeardFrames heard;
    {
        SoundChannel channel(device, 2, QStringLiteral("S3"), DecodeAheadMs);
        channel.playAsync(file("long.wav"), false);
        ASSERT_TRUE(WaitFor([&] { return heard.anyHeard(); }));
        channel.close();
        EXPECT_FALSE(channel.playing());
        const int heardAtClose = heard.heardMs();
        EXPECT_FALSE(WaitFor([&] { return heard.heardMs() > heardAtClose; }, 3 * PeriodMs));

        channel.playAsync(file("long.wav"), false);
        ASSERT_TRUE(WaitFor([&] { return heard.heardMs() > heardAtClose; }));
    }
    const int heardAtEnd = heard.heardMs();
    EXPECT_FALSE(WaitFor([&] { return heard.heardMs() > heardAtEnd; }, 3 * PeriodMs));
    EXPECT_LT(heardAtEnd, 1000);
}

TEST_F(Streaming, WhatNoDecoderReadsEndsAtOnceInSilence) {
    QFile noise(path("noise.wav"));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write(QByteArray(4096, '\x5a'));
    noise.close();
    ASSERT_TRUE(SoundFiles::WriteWave(path("tone.wav"), 300));
    SoundChannel channel(device, 3, QStringLiteral("S4"), DecodeAheadMs);
    const HeardFrames heard;
    for (const auto& [name, midi] : {std::pair{"noise.wav", false}, std::pair{"noise.wav", true},
                                     std::pair{"tone.wav", true}, std::pair{"absent.mp3", false}}) {
        QElapsedTimer clock;
        clock.start();
        channel.playSync(file(name), midi);
        // The first MIDI file loads the soundfont; none waits for the mixer to take samples
        // (a sound the mixer stops taking is given two seconds).
        EXPECT_LT(clock.elapsed(), 1000) << name << " as MIDI: " << midi;
    }
    EXPECT_FALSE(heard.anyHeard());
}
