#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace {

// The shared libraries `path` loads as it starts, as the dynamic linker resolves them.
QString librariesOf(const QString& path) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {path});
    if (!ldd.waitForFinished() || ldd.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

}  // namespace

// The program starts without Qt's network libraries and the Kerberos libraries Qt Network
// brings: they come with the passenger module alone, loaded when the display first serves.
TEST(ProgramLibraries, NetworkLibrariesComeWithThePassengerModuleAlone) {
    const QString program = librariesOf(QStringLiteral(FAREBOARD_PROGRAM));
    const QString module = librariesOf(QStringLiteral(FAREBOARD_PASSENGER_MODULE_FILE));
    ASSERT_TRUE(program.contains(QStringLiteral("libQt6Widgets.so"))) << program.toStdString();
    for (const char* library :
         {"libQt6Network.so", "libQt6HttpServer.so", "libQt6WebSockets.so", "libgssapi_krb5.so"}) {
        EXPECT_FALSE(program.contains(QLatin1String(library))) << library;
        EXPECT_TRUE(module.contains(QLatin1String(library))) << library;
    }
}

// FFmpeg's libraries and the codecs they bring come with the recorder module alone, loaded at
// the first recording.
TEST(ProgramLibraries, FilmLibrariesComeWithTheRecorderModuleAlone) {
    const QString program = librariesOf(QStringLiteral(FAREBOARD_PROGRAM));
    const QString module = librariesOf(QStringLiteral(FAREBOARD_RECORDER_MODULE_FILE));
    ASSERT_TRUE(program.contains(QStringLiteral("libQt6Widgets.so"))) << program.toStdString();
    for (const char* library :
         {"libavcodec.so", "libavformat.so", "libswresample.so", "libswscale.so", "libx264.so"}) {
        EXPECT_FALSE(program.contains(QLatin1String(library))) << library;
        EXPECT_TRUE(module.contains(QLatin1String(library))) << library;
    }
}
