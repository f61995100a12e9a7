#include <gtest/gtest.h>

#include <QFile>

#include "StartedProgram.h"
#include "announce/AnnouncementFileWriter.h"
#include "control/AttachedTape.h"
#include "drive/TapePlayer.h"

namespace {

using ProgramWindowsTest = StartedProgram;

// Ending the windows ends what they held: a program started again has an empty tape and the
// default options, whatever the run before loaded.
TEST_F(ProgramWindowsTest, StartingAgainStartsAfresh) {
    QFile file(folder.filePath(QStringLiteral("7tp.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(announce::EncodeAnnouncementFile(
        {{QStringLiteral("発車します"), 0, 0}, {QStringLiteral("次は終点です"), 1, 0}}));
    file.close();
    control::LoadTapeData(folder.path() + QLatin1Char('/'), QStringLiteral("7"));
    ASSERT_EQ(control::GetTapeCount(), 2);
    options().FareDataFolder = folder.path();

    ProgramWindows::destroyAll();
    EXPECT_EQ(control::GetTapeCount(), 0);
    ProgramWindows::board().startUp();

    EXPECT_EQ(control::GetTapeCount(), 0);
    EXPECT_EQ(ProgramWindows::tape().Tape().TapeCount(), 0);
    EXPECT_TRUE(options().FareDataFolder.isEmpty());
    EXPECT_EQ(&panel().tape(), &ProgramWindows::tape());
}

}  // namespace
