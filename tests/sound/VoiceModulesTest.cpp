#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "SoundFiles.h"
#include "WaitFor.h"
#include "desktop/GroupFrame.h"
#include "drive/TapePlayer.h"
#include "options/Options.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceModules.h"

namespace {

struct LoadCase {
    const char* name;
    // Chooses the folder to search and is also the answer expected from every check in Faults.
    bool modulesFound;
};

void PrintTo(const LoadCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// What the sound player and the speech tape show, for each fault found.
QStringList Faults(bool modulesFound) {
    QStringList faults;
    const Options options = DefaultOptions();
    drive::TapePlayer tape(options);
    tape.InitSpeech();
    if (tape.SpeechAvailable() != modulesFound)
        faults << QStringLiteral("speech availability");
    if (tape.show().speechAvailable != modulesFound)
        faults << QStringLiteral("tape caption");
    if (JapaneseSpeechEngine* engine = tape.SpeechEngine()) {
        engine->EngineSpeak(QStringLiteral("次は市役所前です"));
        if (engine->EngineFlag() != 0 ||
            !WaitFor([] { return Mix_Playing(SoundOutput::SpeechChannel) != 0; }))
            faults << QStringLiteral("speech on the mixer");
    }
    tape.ReleaseSpeech();

    QTemporaryDir folder;
    const QString sound = folder.filePath(QStringLiteral("short.wav"));
    SoundFiles::WriteWave(sound, 300);
    QElapsedTimer clock;
    clock.start();
    sound::Play(sound, QStringLiteral("S1"), true, 0);
    if ((clock.elapsed() >= 250) != modulesFound)
        faults << QStringLiteral("sync play took %1 ms").arg(clock.elapsed());
    sound::Play(sound, QStringLiteral("S2"), false, 0);
    if (sound::ChannelPlaying(QStringLiteral("S2")) != modulesFound)
        faults << QStringLiteral("async play");
    sound::CloseAll();
    return faults;
}

class VoiceModulesLoad : public testing::TestWithParam<LoadCase> {};

}  // namespace

// In a process of its own, whose first speech engine and first sound load the modules from
// the one folder given. It ends without the exit handlers, which would find the fonts of the
// application object on main's stack unfreed; the suite's own exit closes a loaded mixer.
TEST_P(VoiceModulesLoad, SoundAndSpeechFollowWhetherTheModulesLoad) {
    // The child starts the test program afresh and runs only this test, so it inherits no module
    // already loaded here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const bool found = GetParam().modulesFound;
    const QTemporaryDir empty;
    // The faults go to the error output so that a failed case shows them. The silent case also
    // fixes the order of the messages: speech first, the mixer on the next line, as Faults uses
    // them.
    EXPECT_EXIT(
        {
            VoiceModules::SetSearchFolders(
                {found ? QStringLiteral(FAREBOARD_MODULE_FOLDER) : empty.path()});
            const QStringList faults = Faults(found);
            std::fprintf(stderr, "%s\n", qUtf8Printable(faults.join(QStringLiteral(", "))));
            std::_Exit(faults.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        found ? ""
              : "cannot load [^\n]*fareboard_speech[^\n]*speech is unavailable\\.\n"
                "[^\n]*cannot load [^\n]*fareboard_mixer[^\n]*sounds and speech stay silent\\.");
}

INSTANTIATE_TEST_SUITE_P(Cases, VoiceModulesLoad,
                         testing::Values(LoadCase{"ModulesInTheFolder", true},
                                         LoadCase{"EmptyFolder", false}),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so a
                             // case name can't hold spaces.
                             return std::string(info.param.name);
                         });

// The program's own places, whatever folder it was built in.
TEST(VoiceModulesPlaces, AreTheProgramsFolderAndTheInstalledLayoutBesideIt) {
    VoiceModules::SetSearchFolders({});
    const QStringList folders = VoiceModules::SearchFolders();
    // Set again before the checks, so that later tests in this process search the module folder.
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});
    const QString program = QCoreApplication::applicationDirPath();
    // For a program in /opt/app/bin the second folder is /opt/app/lib/fareboard.
    EXPECT_EQ(folders, (QStringList{program, QDir::cleanPath(program + u"/../lib/fareboard"_qs)}));
    EXPECT_FALSE(folders.contains(QStringLiteral(FAREBOARD_MODULE_FOLDER)));
}
