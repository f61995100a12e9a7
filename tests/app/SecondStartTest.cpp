#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include "RunningProgram.h"

namespace {

// The program takes signals a moment before it takes the lock beside `settings`: waits until
// it holds it, its process written in the lock (a lock file killed before that names no holder,
// and no start takes it over).
bool holdsTheLock(QProcess& program, const QString& settings) {
    const QLockFile lock(settings + QStringLiteral(".lock"));
    const auto held = [&] {
        qint64 pid = 0;
        QString host;
        QString application;
        return lock.getLockInfo(&pid, &host, &application) && pid == program.processId();
    };
    QElapsedTimer waited;
    waited.start();
    while (!held() && waited.elapsed() < 10000)
        program.waitForFinished(5);
    return held();
}

}  // namespace

// A second start with the same settings file shows "既に起動しています。" (here closed by a
// signal, as no one answers it) and ends with code 1 without writing the file; the first run
// goes on and saves at its end.
TEST(SecondStart, IsRefusedWithoutTouchingTheSettingsFile) {
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("714"));
    const QString settings = folder.filePath(QStringLiteral("714.in4"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAREBOARD_PROGRAM), copy));
    QProcess first;
    ASSERT_TRUE(startTakingSignals(first, copy));
    ASSERT_TRUE(holdsTheLock(first, settings));
    QProcess second;
    ASSERT_TRUE(startTakingSignals(second, copy));
    ASSERT_TRUE(terminate(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_FALSE(QFile::exists(settings)) << "the refused start wrote the settings file";

    ASSERT_TRUE(terminate(first));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(settings));
}

// A run killed outright leaves its lock; the next start takes it over and runs, and its end
// replaces the settings file.
TEST(SecondStart, TakesOverTheLockOfAKilledRun) {
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("714"));
    const QString settings = folder.filePath(QStringLiteral("714.in4"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAREBOARD_PROGRAM), copy));
    QProcess killed;
    ASSERT_TRUE(startTakingSignals(killed, copy));
    ASSERT_TRUE(terminate(killed));
    const ino_t saved = inodeOf(settings);
    ASSERT_NE(saved, ino_t(0));
    QProcess again;
    ASSERT_TRUE(startTakingSignals(again, copy));
    ASSERT_TRUE(holdsTheLock(again, settings));
    again.kill();
    again.waitForFinished();
    ASSERT_TRUE(QFile::exists(settings + QStringLiteral(".lock")));

    QProcess next;
    ASSERT_TRUE(startTakingSignals(next, copy));
    ASSERT_TRUE(terminate(next));
    EXPECT_EQ(next.exitCode(), 0);
    EXPECT_NE(inodeOf(settings), saved) << "the run after the killed one saved at its end";
}
