#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include "FareBytes.h"
#include "NotRegularFiles.h"
#include "RunningProgram.h"
#include "StartedProgram.h"
#include "app/SettingsFile.h"
#include "host/TerminationSignals.h"

namespace {

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& row, std::ostream* out) {
    *out << row.name;
}

class EndBySignal : public testing::TestWithParam<SignalCase> {};

}  // namespace

// A logout or `kill` ends the running program in order, through its event loop: it exits
// normally with code 0 instead of dying from the signal or ignoring it.
TEST_P(EndBySignal, ExitsInOrder) {
    // A copy in a folder of the test's own: the settings file it saves on the way out goes
    // there, not beside the build's program.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("714"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAREBOARD_PROGRAM), copy));
    QProcess program;
    program.setProgram(copy);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    const qint64 pid = program.processId();
    QElapsedTimer started;
    started.start();
    // Running its event loop with the handler in place; the wait ends as soon as it is.
    while (!catches(pid, GetParam().signal) && started.elapsed() < 10000)
        ASSERT_FALSE(program.waitForFinished(5)) << "ended by itself";
    ASSERT_TRUE(catches(pid, GetParam().signal)) << "never took the signal";

    ASSERT_EQ(::kill(static_cast<pid_t>(pid), GetParam().signal), 0);
    const bool ended = program.waitForFinished(10000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("714.in4"))))
        << "the orderly end saves the settings";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndBySignal,
                         testing::Values(SignalCase{"Terminate", SIGTERM},
                                         SignalCase{"Interrupt", SIGINT},
                                         SignalCase{"HangUp", SIGHUP}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.name);
                         });

// A box of the start-up (here the load's failure: the settings file is a folder) used to hold
// off the handler, so a logout killed the program. Now the handler is in place before it: the
// signal closes the box, and the end's own box (the save fails the same way) is closed by the
// next signal, as a session that ends keeps asking.
TEST(EndBySignalAtStart, ABoxOfTheStartUpDoesNotHoldTheEnd) {
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("714"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAREBOARD_PROGRAM), copy));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("714.in4")));
    QProcess program;
    ASSERT_TRUE(startTakingSignals(program, copy)) << "never took the signal";
    EXPECT_TRUE(terminate(program));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

namespace {

// The program with main's handler of the ending signals in place.
class EndDuringTheRouteList : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        host::OnTerminationSignal([] { ProgramWindows::panel().EndProgram(); });
    }
    void TearDown() override {
        host::OnTerminationSignal({});
        StartedProgram::TearDown();
    }
};

}  // namespace

// The route list reads the fare folder on a thread of its own, and the end of the program waits
// for that read. A routes.csv that is a FIFO used to hold the read in its open for good, so a
// signal saved the settings but the program never ended; now the FIFO is refused at once.
TEST_F(EndDuringTheRouteList, ASignalEndsTheProgramWhenRoutesCsvIsAFifo) {
    const QString fares = folder.filePath(QStringLiteral("fares"));
    ASSERT_TRUE(QDir().mkdir(fares));
    QFile fareFile(fares + QStringLiteral("/12.hy3"));
    ASSERT_TRUE(fareFile.open(QIODevice::WriteOnly));
    fareFile.write(FareBytes::route(3));
    fareFile.close();
    const QString routes = fares + QStringLiteral("/routes.csv");
    ASSERT_TRUE(MakeNotRegularFile(NotRegularFile::Fifo, routes));
    const FifoRelease release(routes);
    options().FareDataFolder = fares;

    panel().ShowRouteList();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(endProcessCalls, 1);
    EXPECT_TRUE(QFile::exists(app::IniPath())) << "the end saved the settings";
    // What main does once the event loop has ended: the windows go, the route list's with them.
    ProgramWindows::destroyAll();
    EXPECT_FALSE(release.Released()) << "the end waited for the read of the FIFO";
}
