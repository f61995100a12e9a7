#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "FilmProbe.h"

// A program killed outright three seconds into a recording leaves a film that plays: every
// fragment written before the kill is whole.
TEST(KilledRecording, AFilmKilledAfterThreeSecondsPlaysAtLeastTwo) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("killed.mp4"));
    QProcess recorder;
    recorder.start(QStringLiteral(FAREBOARD_RECORD_UNTIL_KILLED), {path});
    ASSERT_TRUE(recorder.waitForStarted());
    while (!recorder.canReadLine() && recorder.waitForReadyRead(30000)) {
    }
    ASSERT_EQ(recorder.readLine().trimmed(), "fed")
        << recorder.readAllStandardError().toStdString();
    // The encoder writes what it has, a whole fragment a second, and then waits for frames that
    // never come: the file plays two seconds before the kill, with no end written.
    for (int look = 0; look < 200 && FilmProbe::FrameTimes(path).size() < 60; ++look)
        QThread::msleep(100);
    recorder.kill();
    ASSERT_TRUE(recorder.waitForFinished());
    EXPECT_EQ(recorder.exitStatus(), QProcess::CrashExit);

    const QJsonObject probe = FilmProbe::Probe(path);
    EXPECT_EQ(FilmProbe::Codec(probe, QStringLiteral("video")), QStringLiteral("h264"));
    EXPECT_EQ(FilmProbe::Codec(probe, QStringLiteral("audio")), QStringLiteral("aac"));
    EXPECT_GE(FilmProbe::Duration(probe), 2.0);
    EXPECT_GE(FilmProbe::FrameTimes(path).size(), 60u);
}
