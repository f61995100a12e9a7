#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>
#include <vector>

#include "recording/MovieModule.h"
#include "sound/VoiceModules.h"

// Records three seconds of a moving picture and a tone to the film named as the argument, as
// fast as the encoder takes them, says "fed" and then waits to be killed: the test kills it with
// SIGKILL, as a crash or a power cut would end the program.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});
    if (argc != 2)
        return 2;
    recording::MovieSettings settings;
    settings.path = QString::fromLocal8Bit(argv[1]);
    settings.width = 320;
    settings.height = 240;
    settings.waitWhenFull = true;
    QString error;
    const std::unique_ptr<recording::MovieEncoder> film = recording::OpenMovie(settings, error);
    if (!film) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int samplesPerFrame = settings.sampleRate / settings.framesPerSecond;
    std::vector<qint16> sound(size_t(samplesPerFrame) * 2);
    for (int frame = 0; frame < 3 * settings.framesPerSecond; ++frame) {
        QImage picture(settings.width, settings.height, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter(&picture).fillRect(frame * 3, 100, 40, 40, Qt::red);
        for (int i = 0; i < samplesPerFrame; ++i) {
            const double t = double(frame * samplesPerFrame + i) / settings.sampleRate;
            sound[size_t(i) * 2] = sound[size_t(i) * 2 + 1] =
                qint16(8000 * std::sin(2 * std::numbers::pi * 440 * t));
        }
        film->AddSound(sound.data(), samplesPerFrame);
        film->AddFrame(picture, frame);
        if (!film->Error().isEmpty())
            return 1;
    }
    std::puts("fed");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
