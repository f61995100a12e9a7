#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QLockFile>
#include <memory>

#include "StartedProgram.h"
#include "app/SettingsFile.h"
#include "app/SettingsFileLock.h"

namespace {

const QString AlreadyRunning = QStringLiteral("既に起動しています。");

class SettingsLock : public StartedProgram {
  protected:
    static QString lockPath() { return app::IniPath() + QStringLiteral(".lock"); }
};

}  // namespace

TEST_F(SettingsLock, ASecondRunIsRefusedWithTheMessage) {
    const SettingsFileLock first;
    ASSERT_TRUE(first.Taken());
    EXPECT_TRUE(QFile::exists(lockPath()));
    EXPECT_TRUE(modal.messages.empty());

    const SettingsFileLock second;
    EXPECT_FALSE(second.Taken());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, AlreadyRunning);
    EXPECT_EQ(modal.messages[0].title, host::ApplicationTitle);
    EXPECT_EQ(modal.messages[0].buttons, host::MessageButtons::Ok);
    EXPECT_FALSE(QFile::exists(app::IniPath())) << "the refusal touches no settings file";
}

TEST_F(SettingsLock, TheNextRunTakesItOnceTheFirstHasEnded) {
    auto first = std::make_unique<SettingsFileLock>();
    ASSERT_TRUE(first->Taken());
    first.reset();
    EXPECT_FALSE(QFile::exists(lockPath()));
    const SettingsFileLock next;
    EXPECT_TRUE(next.Taken());
    EXPECT_TRUE(modal.messages.empty());
}

// A run killed while it held the lock left the file behind, naming a process that is gone.
TEST_F(SettingsLock, ALockOfAKilledRunIsTakenOver) {
    const QString path = lockPath();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile held(path);
        // Ends without the destructors, as a killed run does.
        ::_exit(held.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(path));

    const SettingsFileLock lock;
    EXPECT_TRUE(lock.Taken());
    EXPECT_TRUE(modal.messages.empty());
}

// Where no lock can be made the run goes on; its save says what is wrong at the end.
TEST_F(SettingsLock, AFolderWithoutRoomForTheLockLetsTheRunGoOn) {
    host::setExecutableFolder(folder.filePath(QStringLiteral("gone")));
    const SettingsFileLock lock;
    EXPECT_TRUE(lock.Taken());
    EXPECT_TRUE(modal.messages.empty());
}
