#include <QGuiApplication>

#include "TestRun.h"
#include "host/Fonts.h"

// The main of test programs that draw without widgets.
int main(int argc, char** argv) {
    return RunTests<QGuiApplication>(argc, argv, host::InstallFontStandIns);
}
