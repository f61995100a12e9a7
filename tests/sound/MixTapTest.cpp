#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstdlib>

#include "SoundFiles.h"
#include "WaitFor.h"
#include "sound/SoundOutput.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceModules.h"

namespace {

// A tap that counts what the device plays and how much of it is loud.
class MixTap : public testing::Test {
  protected:
    void SetUp() override {
        output = VoiceModules::Output();
        ASSERT_TRUE(output && output->IsOpen());
        ASSERT_TRUE(SoundFiles::WriteWave(wave, 300));
        const int channels = output->MixChannels();
        output->SetMixTap([this, channels](const qint16* samples, int count) {
            frames += count;
            for (int i = 0; i < count * channels; ++i) {
                if (std::abs(samples[i]) > 1000)
                    ++loud;
            }
        });
    }
    void TearDown() override {
        if (output)
            output->SetMixTap({});
        sound::CloseAll();
    }

    std::shared_ptr<SoundOutput> output;
    const QTemporaryDir folder;
    const QString wave = folder.filePath(QStringLiteral("tone.wav"));
    std::atomic<qint64> frames = 0;
    std::atomic<qint64> loud = 0;
};

}  // namespace

// A sound channel and the speech both reach the tap, mixed, at the device's rate; silence before.
TEST_F(MixTap, HearsTheChannelsAndTheSpeechMixed) {
    EXPECT_EQ(output->MixRate(), 44100);
    EXPECT_EQ(output->MixChannels(), 2);
    ASSERT_TRUE(WaitFor([&] { return frames > 0; }));
    EXPECT_EQ(loud, 0);

    sound::Play(wave, QStringLiteral("S1"), false, 0);
    ASSERT_TRUE(WaitFor([&] { return loud > 0; }));
    sound::CloseAll();

    QFile file(wave);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // What the device had mixed before the close has been played after two more periods.
    const qint64 closed = frames;
    ASSERT_TRUE(WaitFor([&] { return frames > closed + 2048; }));
    const qint64 loudBefore = loud;
    ASSERT_GT(output->PlaySpeech(file.readAll()), 0);
    EXPECT_TRUE(WaitFor([&] { return loud > loudBefore; }));
    output->StopSpeech();
}

// Once cleared, the tap is handed nothing more.
TEST_F(MixTap, AClearedTapIsHandedNothing) {
    ASSERT_TRUE(WaitFor([&] { return frames > 0; }));
    output->SetMixTap({});
    const qint64 cleared = frames;
    // Three periods of the device.
    QThread::msleep(70);
    EXPECT_EQ(frames, cleared);
}
