#include <QApplication>

#include "TestRun.h"
#include "host/Fonts.h"

// The main of test programs with widgets.
int main(int argc, char** argv) {
    return RunTests<QApplication>(argc, argv, host::InstallFontStandIns);
}
