#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "FakeModal.h"
#include "SoundFiles.h"
#include "WaitFor.h"
#include "control/TapePlayer.h"
#include "options/Options.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/SpeechAdjustDialog.h"
#include "sound/mdlSndAPI.h"

namespace {

const QString Announcement = QStringLiteral("次は市役所前です");

class SpeechTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    void SetUp() override {
        QFile::remove(SpeechSettings::FilePath());
        TapePlayer::SetSpeechResources({});
        tape.setControls({&group, {}});
        tape.InitSpeech();
        engine = tape.SpeechEngine();
        ASSERT_NE(engine, nullptr);
    }
    void TearDown() override {
        tape.ReleaseSpeech();
        mdlSndAPI::SndCloseAll();
    }

    const Options options = DefaultOptions();
    TapePlayer tape{options};
    QGroupBox group;
    JapaneseSpeechEngine* engine = nullptr;
};

}  // namespace

TEST(InitSpeech, SetsTheTapeGroupByWhetherTheEngineIsInstalledAndItsStart) {
    const Options options = DefaultOptions();
    TapePlayer tape(options);
    QTemporaryDir emptyFolder;
    SpeechResources noDictionary;
    noDictionary.dictionaryFolder = emptyFolder.path();
    SpeechResources noVoice;
    noVoice.voice = "no-such-voice";
    // A missing voice is found only by starting the engine, which the first use does.
    const struct {
        const char* name;
        SpeechResources resources;
        bool installed;
        bool starts;
    } cases[] = {{"installed", {}, true, true},
                 {"no dictionary", noDictionary, false, false},
                 {"no voice", noVoice, true, false}};
    const auto caption = [](bool available) {
        return available ? QStringLiteral("音合使用可") : QStringLiteral("音合使用不可");
    };
    for (const auto& row : cases) {
        QGroupBox group(caption(!row.installed));
        group.setEnabled(!row.installed);
        TapePlayer::SetSpeechResources(row.resources);
        tape.setControls({&group, {}});
        tape.InitSpeech();
        EXPECT_EQ(tape.SpeechAvailable(), row.installed) << row.name;
        EXPECT_EQ(group.isEnabled(), row.installed) << row.name;
        EXPECT_EQ(group.title(), caption(row.installed)) << row.name;

        EXPECT_EQ(tape.SpeechEngine() != nullptr, row.starts) << row.name;
        EXPECT_EQ(tape.SpeechAvailable(), row.starts) << row.name;
        EXPECT_EQ(group.isEnabled(), row.starts) << row.name;
        EXPECT_EQ(group.title(), caption(row.starts)) << row.name;
        tape.ReleaseSpeech();
        EXPECT_FALSE(tape.SpeechAvailable());
    }
    TapePlayer::SetSpeechResources({});
}

TEST_F(SpeechTest, SpeaksOnItsOwnChannelWhileTheCallerGoesOn) {
    QTemporaryDir folder;
    const QString chime = folder.filePath(QStringLiteral("chime.wav"));
    ASSERT_TRUE(SoundFiles::WriteWave(chime, 2000));
    mdlSndAPI::SndPlay(chime, QStringLiteral("S3"), false, 0);

    engine->EngineSpeak(Announcement);
    EXPECT_EQ(engine->EngineFlag(), 0);
    ASSERT_TRUE(WaitFor([&] { return engine->LastSpeechMs() > 0; }));
    // Twelve morae at the normal rate.
    EXPECT_GT(engine->LastSpeechMs(), 800);
    EXPECT_LT(engine->LastSpeechMs(), 4000);
    EXPECT_TRUE(engine->Speaking());
    EXPECT_TRUE(Mix_Playing(SoundOutput::SpeechChannel));
    EXPECT_TRUE(mdlSndAPI::ChannelPlaying(QStringLiteral("S3")));

    engine->EngineStop();
    EXPECT_FALSE(engine->Speaking());
    EXPECT_FALSE(Mix_Playing(SoundOutput::SpeechChannel));
    EXPECT_TRUE(mdlSndAPI::ChannelPlaying(QStringLiteral("S3")));
}

TEST_F(SpeechTest, StopEndsSpeechStillBeingSynthesised) {
    QString text;
    for (int i = 0; i < 40; ++i)
        text += Announcement;
    engine->EngineSpeak(text);
    engine->EngineStop();
    EXPECT_FALSE(engine->Speaking());
    QThread::msleep(150);
    EXPECT_FALSE(engine->Speaking());
    EXPECT_EQ(engine->LastSpeechMs(), 0);
}

TEST_F(SpeechTest, FlagIsTrueExactlyWhenTheTextCouldNotBeSpoken) {
    for (const QString& text : {QString(), QStringLiteral("。、！？"), QStringLiteral("  ")}) {
        engine->EngineSpeak(text);
        EXPECT_EQ(engine->EngineFlag(), -1) << text.toStdString();
        EXPECT_FALSE(engine->Speaking());
        engine->EngineStop();
    }
    engine->EngineSpeak(Announcement);
    EXPECT_EQ(engine->EngineFlag(), 0);
    ASSERT_TRUE(WaitFor([&] { return engine->LastSpeechMs() > 0; }));
    EXPECT_EQ(engine->EngineFlag(), 0);
}

TEST_F(SpeechTest, ReleaseLeavesNothingSounding) {
    engine->EngineSpeak(Announcement);
    ASSERT_TRUE(WaitFor([] { return Mix_Playing(SoundOutput::SpeechChannel) != 0; }));
    tape.ReleaseSpeech();
    EXPECT_EQ(tape.SpeechEngine(), nullptr);
    EXPECT_FALSE(Mix_Playing(SoundOutput::SpeechChannel));
}

TEST_F(SpeechTest, AdjustDialogKeepsAcceptedSettingsInItsOwnFile) {
    FakeModal modal;
    bool sampleSpoken = false;
    modal.onDialog = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("音声の調節"));
        dialog.findChild<QSlider*>(QStringLiteral("rate"))->setValue(250);
        dialog.findChild<QSlider*>(QStringLiteral("pitch"))->setValue(70);
        dialog.findChild<QSlider*>(QStringLiteral("volume"))->setValue(60);
        dialog.findChild<QPushButton*>(QStringLiteral("sample"))->click();
        sampleSpoken = engine->Speaking();
        return int(QDialog::Accepted);
    };
    engine->EngineAdjustDialog(&group, QStringLiteral("音声の調節"));
    EXPECT_TRUE(sampleSpoken);
    const SpeechSettings chosen{250, 70, 60};
    EXPECT_EQ(engine->Settings(), chosen);
    EXPECT_EQ(SpeechSettings::Load(), chosen);

    modal.onDialog = [](QDialog& dialog) {
        dialog.findChild<QSlider*>(QStringLiteral("rate"))->setValue(100);
        return int(QDialog::Rejected);
    };
    engine->EngineAdjustDialog(&group, QStringLiteral("音声の調節"));
    EXPECT_EQ(engine->Settings(), chosen);
    EXPECT_EQ(modal.dialogCount, 2);

    // The next engine starts with what was kept.
    tape.setControls({&group, {}});
    tape.InitSpeech();
    ASSERT_NE(tape.SpeechEngine(), nullptr);
    EXPECT_EQ(tape.SpeechEngine()->Settings(), chosen);
}

TEST(SpeechSettings, UnreadableValuesFallBackAndOutOfRangeOnesAreLimited) {
    QStandardPaths::setTestModeEnabled(true);
    {
        QSettings file(SpeechSettings::FilePath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("rate"), 9999);
        file.setValue(QStringLiteral("pitch"), QStringLiteral("high"));
        file.setValue(QStringLiteral("volume"), -5);
    }
    const SpeechSettings loaded = SpeechSettings::Load();
    EXPECT_EQ(loaded.rate, SpeechSettings::RateMaximum);
    EXPECT_EQ(loaded.pitch, SpeechSettings().pitch);
    EXPECT_EQ(loaded.volume, SpeechSettings::VolumeMinimum);
    QFile::remove(SpeechSettings::FilePath());
}
