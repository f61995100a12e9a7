#include <gtest/gtest.h>

#include <QApplication>

#include "host/Fonts.h"

// Every test executable runs on Qt's offscreen platform and SDL's silent audio driver, so
// no test opens a window on a screen or needs a sound card.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    host::InstallFontStandIns();
    return RUN_ALL_TESTS();
}
