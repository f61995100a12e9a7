#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "sound/VoiceModules.h"

// The drive's tests run without a window system: a core application, SDL's silent audio driver
// and a home folder of their own, with the modules loaded from the build's folder.
int main(int argc, char** argv) {
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});
    return RUN_ALL_TESTS();
}
