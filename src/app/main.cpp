#include <QApplication>

#include "host/Fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    host::InstallFontStandIns();
    return 0;
}
