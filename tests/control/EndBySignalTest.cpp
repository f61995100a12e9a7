#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <csignal>

#include "StartedProgram.h"
#include "app/SettingsFile.h"
#include "host/Modal.h"
#include "host/TerminationSignals.h"

namespace {

// The program with main's handler of the ending signals in place.
class EndBySignal : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        host::OnTerminationSignal([] { ProgramWindows::panel().EndProgram(); });
    }
    void TearDown() override {
        host::OnTerminationSignal({});
        StartedProgram::TearDown();
    }

    // Sends SIGTERM to this process and lets the event loop take it.
    static void terminate() {
        ASSERT_EQ(std::raise(SIGTERM), 0);
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
};

}  // namespace

// With a folder that cannot take the file, each signal used to save again and stack another
// box; a signal during the save's own box now closes it and the end goes on.
TEST_F(EndBySignal, ASignalDuringTheEndsOwnFailureBoxEndsAtOnce) {
    host::setExecutableFolder(folder.filePath(QStringLiteral("gone")));
    int signalsDuringBoxes = 0;
    modal.whileShown = [&](const host::MessageRequest&) {
        if (signalsDuringBoxes++ < 3)
            terminate();
    };
    terminate();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text,
              QStringLiteral("エラー Code:76\r\n内容:パスが見つかりません。"));
    EXPECT_EQ(modal.dismissCount, 1);
    EXPECT_EQ(endProcessCalls, 1);
}

// A signal during any other box closes it; the orderly end follows once it has returned.
TEST_F(EndBySignal, ASignalDuringAnotherBoxEndsAfterIt) {
    bool boxShownAtTheEnd = true;
    host::setEndProcessHandler([&] {
        ++endProcessCalls;
        boxShownAtTheEnd = host::modalShown();
    });
    int signalsDuringBoxes = 0;
    modal.whileShown = [&](const host::MessageRequest&) {
        if (signalsDuringBoxes++ == 0)
            terminate();
    };
    options().FareDataFolder = folder.path();
    panel().drive().setRoute(QStringLiteral("5"), QStringLiteral("1"));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("指定した系統のデータがありません..."));
    EXPECT_EQ(modal.dismissCount, 1);
    EXPECT_EQ(endProcessCalls, 0) << "the end waits for the box's operation to finish";

    QCoreApplication::processEvents();
    EXPECT_EQ(endProcessCalls, 1);
    EXPECT_FALSE(boxShownAtTheEnd);
    EXPECT_TRUE(QFile::exists(app::IniPath())) << "the end saved the settings";

    terminate();
    EXPECT_EQ(endProcessCalls, 1) << "the program ends once";
}
