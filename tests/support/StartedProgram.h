#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FakeModal.h"
#include "FakeWaits.h"
#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "drive/BusDrive.h"
#include "host/Executable.h"
#include "host/Process.h"
#include "options/Options.h"

// The program after its start-up, with every box, dialog and wait answered by the fakes and
// the end of the process observed instead of carried out. Each test has an empty folder of
// its own in place of the executable's, so no settings file of another test is loaded.
class StartedProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        host::setExecutableFolder(folder.path());
        host::setEndProcessHandler([this] { ++endProcessCalls; });
        ProgramWindows::destroyAll();
        ProgramWindows::board().startUp();
    }
    void TearDown() override {
        ProgramWindows::destroyAll();
        host::setEndProcessHandler({});
        host::setExecutableFolder({});
    }

    FareBoardWindow& board() { return ProgramWindows::board(); }
    ControlPanel& panel() { return ProgramWindows::panel(); }
    Options& options() { return ProgramWindows::options(); }

    QTemporaryDir folder;
    FakeModal modal;
    FakeWaits waits;
    int endProcessCalls = 0;
};
