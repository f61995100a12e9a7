#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "host/JapaneseTexts.h"
#include "sound/VoiceModules.h"

// Runs every test of the program in an `Application` (QCoreApplication, QGuiApplication or
// QApplication), after `started` once the application is made.
//
// Every test executable runs on Qt's offscreen platform and SDL's silent audio driver, so
// no test opens a window on a screen or needs a sound card, and loads the sound and speech
// modules from the build's folder, which is not its own. Each process has a home folder
// of its own: the files tests keep under the standard locations stay apart when CTest runs
// tests side by side, and away from the user's own.
template <typename Application>
int RunTests(int argc, char** argv, void (*started)() = nullptr) {
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    if (started)
        started();
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});
    // Qt's own texts as users see them.
    host::UseJapaneseTexts();
    return RUN_ALL_TESTS();
}
