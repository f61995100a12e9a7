#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FakeModal.h"
#include "FakeWaits.h"
#include "board/Form1.h"
#include "board/Windows.h"
#include "control/frmCtl.h"
#include "host/Executable.h"
#include "host/Process.h"
#include "settings/Options.h"

// The program after its start-up, with every box, dialog and wait answered by the fakes and
// the end of the process observed instead of carried out. Each test has an empty folder of
// its own in place of the executable's, so no settings file of another test is loaded.
class StartedProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        host::setExecutableFolder(folder.path());
        host::setEndProcessHandler([this] { ++endProcessCalls; });
        Windows::destroyAll();
        Windows::board().Form_Load();
    }
    void TearDown() override {
        Windows::destroyAll();
        host::setEndProcessHandler({});
        host::setExecutableFolder({});
    }

    Form1& board() { return Windows::board(); }
    frmCtl& panel() { return Windows::panel(); }
    Options& options() { return Windows::options(); }

    QTemporaryDir folder;
    FakeModal modal;
    FakeWaits waits;
    int endProcessCalls = 0;
};
