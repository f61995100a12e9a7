#include <benchmark/benchmark.h>

#include <QApplication>

#include "host/Fonts.h"
#include "sound/VoiceModules.h"

// The main of the benchmarks that build widgets: Qt's offscreen platform (unless another is
// asked for) and SDL's silent audio driver, with the program's face stand-ins.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    host::InstallFontStandIns();
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
