#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include "RunningProgram.h"

namespace {

struct PlaceCase {
    const char* name;
    const char* programFolder;  // inside the test's folder
    const char* moduleFolder;   // nullptr: no modules anywhere near the program
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ModuleFolders : public testing::TestWithParam<PlaceCase> {};

}  // namespace

// A copy of the program moved away from its build finds the modules only where it lies itself
// or in the installed layout beside it; the build's folder, which still holds them, is never
// looked in, and start-up says that speech is unavailable when neither place has them, and
// that the passenger display is, when it was serving at the last end.
TEST_P(ModuleFolders, AreLookedForOnlyWhereTheProgramLies) {
    QTemporaryDir folder;
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath(QString::fromLatin1(GetParam().programFolder)));
    const QString copy =
        root.filePath(QString::fromLatin1(GetParam().programFolder) + QStringLiteral("/714"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAREBOARD_PROGRAM), copy));
    if (GetParam().moduleFolder) {
        const QString modules = root.filePath(QString::fromLatin1(GetParam().moduleFolder));
        ASSERT_TRUE(root.mkpath(modules));
        for (const QString& module : {QStringLiteral(FAREBOARD_SPEECH_MODULE_FILE),
                                      QStringLiteral(FAREBOARD_MIXER_MODULE_FILE),
                                      QStringLiteral(FAREBOARD_PASSENGER_MODULE_FILE)}) {
            ASSERT_TRUE(QFile::copy(module, QDir(modules).filePath(QFileInfo(module).fileName())));
        }
    }
    {
        // The passenger display serving at the last end, on a port nobody listens at now.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        QSettings own(copy + QStringLiteral(".ini"), QSettings::IniFormat);
        own.setValue(QStringLiteral("passenger/running"), true);
        own.setValue(QStringLiteral("passenger/port"), probe.serverPort());
    }
    QProcess program;
    ASSERT_TRUE(startTakingSignals(program, copy, QProcess::SeparateChannels));
    ASSERT_TRUE(terminate(program));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(errors.contains(QStringLiteral("speech is unavailable")), !GetParam().moduleFolder)
        << errors.toStdString();
    EXPECT_EQ(errors.contains(QStringLiteral("the passenger display is unavailable")),
              !GetParam().moduleFolder)
        << errors.toStdString();
    EXPECT_FALSE(errors.contains(QFileInfo(QStringLiteral(FAREBOARD_PROGRAM)).absolutePath()))
        << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, ModuleFolders,
                         testing::Values(PlaceCase{"Alone", "bin", nullptr},
                                         PlaceCase{"BesideIt", "bin", "bin"},
                                         PlaceCase{"Installed", "bin", "lib/fareboard"}),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.name);
                         });
