#include <QCoreApplication>

#include "TestRun.h"

// The main of test programs that neither draw nor show a widget.
int main(int argc, char** argv) {
    return RunTests<QCoreApplication>(argc, argv);
}
