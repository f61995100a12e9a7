/*
 * These tests run the speech engine that a TapePlayer holds, and the settings it keeps in a file.
 * The order is fixed: resources are set first, InitSpeech looks for the engine, the first call of
 * SpeechEngine starts it, and ReleaseSpeech ends it. Speaking goes on in the background, so tests
 * wait until LastSpeechMs is positive or the speech channel sounds before they judge it. The
 * settings tests need no engine; they change the environment and the standard paths through
 * objects that put the old state back.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "FakeModal.h"
#include "SoundFiles.h"
#include "WaitFor.h"
#include "desktop/GroupFrame.h"
#include "drive/TapePlayer.h"
#include "options/Options.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/SoundPlayer.h"
#include "sound/SpeechAdjustDialog.h"

namespace {

const QString Announcement = QStringLiteral("次は市役所前です");

class SpeechTest : public testing::Test {
  protected:
    // Test mode moves the standard locations to folders of their own, so the user's real settings
    // file is neither read nor removed.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    void SetUp() override {
        // Must come before the engine starts, because a new engine takes its settings from this
        // file. Each test thus begins with the defaults.
        QFile::remove(SpeechSettings::FilePath());
        drive::TapePlayer::SetSpeechResources({});
        tape.InitSpeech();
        engine = tape.SpeechEngine();
        ASSERT_NE(engine, nullptr);
    }
    // From here on the engine pointer must not be used, as the tape has given its engine up.
    void TearDown() override {
        tape.ReleaseSpeech();
        sound::CloseAll();
    }

    // Declared before the tape, which is constructed from it.
    const Options options = DefaultOptions();
    drive::TapePlayer tape{options};
    GroupFrame group{QString()};
    // Belongs to the tape; tests only borrow it between SetUp and ReleaseSpeech.
    JapaneseSpeechEngine* engine = nullptr;
};

}  // namespace

TEST(InitSpeech, SetsTheTapeGroupByWhetherTheEngineIsInstalledAndItsStart) {
    const Options options = DefaultOptions();
    drive::TapePlayer tape(options);
    QTemporaryDir emptyFolder;
    SpeechResources noDictionary;
    // An existing but empty folder: InitSpeech itself notices that the dictionary is missing,
    // without starting anything.
    noDictionary.dictionaryFolder = emptyFolder.path();
    SpeechResources noVoice;
    noVoice.voice = "no-such-voice";
    // A missing voice is found only by starting the engine, which the first use does.
    const struct {
        const char* name;
        SpeechResources resources;
        // What InitSpeech reports, against what is true after the first use. With "no voice"
        // speech counts as available until SpeechEngine returns null, and from then on the tape
        // shows it as unavailable.
        bool installed;
        bool starts;
    } cases[] = {{"installed", {}, true, true},
                 {"no dictionary", noDictionary, false, false},
                 {"no voice", noVoice, true, false}};
    for (const auto& row : cases) {
        drive::TapePlayer::SetSpeechResources(row.resources);
        tape.InitSpeech();
        EXPECT_EQ(tape.SpeechAvailable(), row.installed) << row.name;
        EXPECT_EQ(tape.show().groupEnabled, row.installed) << row.name;
        EXPECT_EQ(tape.show().speechAvailable, row.installed) << row.name;

        // This call starts the engine, so the checks above must stay before it and those below
        // after it.
        EXPECT_EQ(tape.SpeechEngine() != nullptr, row.starts) << row.name;
        EXPECT_EQ(tape.SpeechAvailable(), row.starts) << row.name;
        EXPECT_EQ(tape.show().groupEnabled, row.starts) << row.name;
        EXPECT_EQ(tape.show().speechAvailable, row.starts) << row.name;
        tape.ReleaseSpeech();
        EXPECT_FALSE(tape.SpeechAvailable());
    }
    // The resources are shared by all tapes, so the last row's missing voice would otherwise reach
    // later ones.
    drive::TapePlayer::SetSpeechResources({});
}

TEST_F(SpeechTest, SpeaksOnItsOwnChannelWhileTheCallerGoesOn) {
    QTemporaryDir folder;
    const QString chime = folder.filePath(QStringLiteral("chime.wav"));
    ASSERT_TRUE(SoundFiles::WriteWave(chime, 2000));
    sound::Play(chime, QStringLiteral("S3"), false, 0);

    engine->EngineSpeak(Announcement);
    EXPECT_EQ(engine->EngineFlag(), 0);
    // The length becomes known only once the text has been synthesised, some time after
    // EngineSpeak has returned.
    ASSERT_TRUE(WaitFor([&] { return engine->LastSpeechMs() > 0; }));
    // Twelve morae at the normal rate.
    EXPECT_GT(engine->LastSpeechMs(), 800);
    EXPECT_LT(engine->LastSpeechMs(), 4000);
    EXPECT_TRUE(engine->Speaking());
    EXPECT_TRUE(Mix_Playing(SoundOutput::SpeechChannel));
    EXPECT_TRUE(sound::ChannelPlaying(QStringLiteral("S3")));

    // Ends the speech channel alone; the 2000 ms chime has to go on.
    engine->EngineStop();
    EXPECT_FALSE(engine->Speaking());
    EXPECT_FALSE(Mix_Playing(SoundOutput::SpeechChannel));
    EXPECT_TRUE(sound::ChannelPlaying(QStringLiteral("S3")));
}

TEST_F(SpeechTest, StopEndsSpeechStillBeingSynthesised) {
    QString text;
    // One announcement lasts more than 800 ms, so forty make over half a minute of speech, and the
    // stop arrives while it is still being prepared.
    for (int i = 0; i < 40; ++i)
        text += Announcement;
    engine->EngineSpeak(text);
    engine->EngineStop();
    EXPECT_FALSE(engine->Speaking());
    // Gives a synthesis that ignored the stop the time to start sounding. The length stays 0
    // because none was completed.
    QThread::msleep(150);
    EXPECT_FALSE(engine->Speaking());
    EXPECT_EQ(engine->LastSpeechMs(), 0);
}

TEST_F(SpeechTest, FlagIsTrueExactlyWhenTheTextCouldNotBeSpoken) {
    // Nothing, punctuation alone and spaces alone: none of these holds anything to pronounce. The
    // flag's true is -1.
    for (const QString& text : {QString(), QStringLiteral("。、！？"), QStringLiteral("  ")}) {
        engine->EngineSpeak(text);
        EXPECT_EQ(engine->EngineFlag(), -1) << text.toStdString();
        EXPECT_FALSE(engine->Speaking());
        engine->EngineStop();
    }
    // The same engine speaks again after the failures, so the flag tells of the latest text and
    // not of an earlier one.
    engine->EngineSpeak(Announcement);
    EXPECT_EQ(engine->EngineFlag(), 0);
    ASSERT_TRUE(WaitFor([&] { return engine->LastSpeechMs() > 0; }));
    // Asked again after synthesis, since the flag could have changed once the work in the
    // background was done.
    EXPECT_EQ(engine->EngineFlag(), 0);
}

TEST_F(SpeechTest, ReleaseLeavesNothingSounding) {
    engine->EngineSpeak(Announcement);
    // Waits for the mixer and not for the length, so that the release meets speech that is already
    // sounding.
    ASSERT_TRUE(WaitFor([] { return Mix_Playing(SoundOutput::SpeechChannel) != 0; }));
    tape.ReleaseSpeech();
    EXPECT_EQ(tape.SpeechEngine(), nullptr);
    EXPECT_FALSE(Mix_Playing(SoundOutput::SpeechChannel));
}

TEST_F(SpeechTest, AdjustDialogKeepsAcceptedSettingsInItsOwnFile) {
    FakeModal modal;
    bool sampleSpoken = false;
    // Runs in place of the user while the dialog is open, and the value it returns becomes the
    // dialog's result. The sliders and the button are found by their object names.
    modal.onDialog = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("音声の調節"));
        dialog.findChild<QSlider*>(QStringLiteral("rate"))->setValue(250);
        dialog.findChild<QSlider*>(QStringLiteral("pitch"))->setValue(70);
        dialog.findChild<QSlider*>(QStringLiteral("volume"))->setValue(60);
        dialog.findChild<QPushButton*>(QStringLiteral("sample"))->click();
        // Taken while the dialog is still open, and checked after it has closed.
        sampleSpoken = engine->Speaking();
        return int(QDialog::Accepted);
    };
    AdjustSpeech(*engine, &group, QStringLiteral("音声の調節"));
    EXPECT_TRUE(sampleSpoken);
    const SpeechSettings chosen{250, 70, 60};
    // Accepting has two effects, checked one by one: the running engine changes, and the file
    // holds the same values for the next one.
    EXPECT_EQ(engine->Settings(), chosen);
    EXPECT_EQ(SpeechSettings::Load(), chosen);

    // The rate is moved to 100 but the dialog is rejected, so the engine must still have 250.
    modal.onDialog = [](QDialog& dialog) {
        dialog.findChild<QSlider*>(QStringLiteral("rate"))->setValue(100);
        return int(QDialog::Rejected);
    };
    AdjustSpeech(*engine, &group, QStringLiteral("音声の調節"));
    EXPECT_EQ(engine->Settings(), chosen);
    EXPECT_EQ(modal.dialogCount, 2);

    // The next engine starts with what was kept.
    tape.InitSpeech();
    ASSERT_NE(tape.SpeechEngine(), nullptr);
    EXPECT_EQ(tape.SpeechEngine()->Settings(), chosen);
}

TEST(SpeechSettings, UnreadableValuesFallBackAndOutOfRangeOnesAreLimited) {
    QStandardPaths::setTestModeEnabled(true);
    {
        // The inner scope matters: QSettings writes its values out at the latest when it is
        // destroyed, which has to happen before Load reads the file.
        QSettings file(SpeechSettings::FilePath(), QSettings::IniFormat);
        // 9999 is cut to the maximum rate, and the volume of -5 is raised to the minimum. "high"
        // is no number, so the pitch takes its default.
        file.setValue(QStringLiteral("rate"), 9999);
        file.setValue(QStringLiteral("pitch"), QStringLiteral("high"));
        file.setValue(QStringLiteral("volume"), -5);
    }
    const SpeechSettings loaded = SpeechSettings::Load();
    EXPECT_EQ(loaded.rate, SpeechSettings::RateMaximum);
    EXPECT_EQ(loaded.pitch, SpeechSettings().pitch);
    EXPECT_EQ(loaded.volume, SpeechSettings::VolumeMinimum);
    // Leaves no odd values behind for later tests that read the same file.
    QFile::remove(SpeechSettings::FilePath());
}

namespace {

// Sets an environment variable for the life of the object, or unsets it for a null text.
class EnvironmentVariable {
  public:
    // The old value and whether there was one are read in the initialisers, before the body
    // changes the variable.
    EnvironmentVariable(const char* name, const char* value)
        : m_name(name), m_saved(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name)) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // Objects for the same variable must end in the reverse order of their making, as nested
    // scopes ensure; each then restores what it found.
    ~EnvironmentVariable() {
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, perhaps after someone else had changed it.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_name;
    QByteArray m_saved;
    // Needed because an unset variable and an empty one both leave m_saved empty, yet must be
    // restored differently.
    bool m_wasSet;
};

// The standard locations as the program sees them, not the test mode's.
class StandardPathsOutOfTestMode {
  public:
    StandardPathsOutOfTestMode() : m_was(QStandardPaths::isTestModeEnabled()) {
        QStandardPaths::setTestModeEnabled(false);
    }
    // Goes back to the mode found at the start, which need not have been test mode.
    ~StandardPathsOutOfTestMode() { QStandardPaths::setTestModeEnabled(m_was); }
    StandardPathsOutOfTestMode(const StandardPathsOutOfTestMode&) = delete;
    StandardPathsOutOfTestMode& operator=(const StandardPathsOutOfTestMode&) = delete;

  private:
    bool m_was;
};

}  // namespace

// With no home folder the standard location would be "/.config": nothing is written anywhere,
// and the adjustment holds until the program ends.
TEST(SpeechSettings, WithoutAHomeTheAdjustmentLastsForTheRunOnly) {
    const StandardPathsOutOfTestMode standard;
    const QTemporaryDir realHome;
    // A temporary home for the time after the inner scope, so that the last checks do not touch
    // the user's own.
    const EnvironmentVariable withHome("HOME", realHome.path().toLocal8Bit().constData());
    const QString rootConfig = QStringLiteral("/.config/") + QCoreApplication::applicationName() +
                               QStringLiteral("/speech.ini");
    // Noted beforehand, so that a file that was already there neither fails the test nor gets
    // deleted by it.
    const bool rootConfigWasThere = QFile::exists(rootConfig);
    const SpeechSettings chosen{250, 70, 60};
    {
        const EnvironmentVariable home("HOME", "");
        // Has to be unset as well, since it would name a configuration folder even without a home.
        const EnvironmentVariable config("XDG_CONFIG_HOME", nullptr);
        EXPECT_TRUE(SpeechSettings::FilePath().isEmpty());
        EXPECT_EQ(SpeechSettings::Load(), SpeechSettings());
        // There is no path to write to, so the settings are kept in memory, and Load returns them
        // from there.
        chosen.save();
        EXPECT_EQ(SpeechSettings::Load(), chosen);
    }
    EXPECT_EQ(QFile::exists(rootConfig), rootConfigWasThere) << "written under the root folder";
    if (!rootConfigWasThere)
        QFile::remove(rootConfig);
    // With the home back, the file there counts again.
    EXPECT_TRUE(SpeechSettings::FilePath().startsWith(realHome.path() + QLatin1Char('/')));
    // The new home has no file yet, so the defaults return: the values kept in memory count only
    // while there is no path.
    EXPECT_EQ(SpeechSettings::Load(), SpeechSettings());
}

// The standard's own variable names a configuration folder even without a home.
TEST(SpeechSettings, TheConfigurationFolderOfTheStandardIsUsedWithoutAHome) {
    const StandardPathsOutOfTestMode standard;
    const QTemporaryDir folder;
    const EnvironmentVariable home("HOME", "");
    const EnvironmentVariable config("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData());
    EXPECT_TRUE(SpeechSettings::FilePath().startsWith(folder.path() + QLatin1Char('/')));
    const SpeechSettings chosen{120, 30, 150};
    chosen.save();
    // Shows that the settings really went to disk; Load alone could also have answered from
    // memory, as in the test above.
    EXPECT_TRUE(QFile::exists(SpeechSettings::FilePath()));
    EXPECT_EQ(SpeechSettings::Load(), chosen);
}
