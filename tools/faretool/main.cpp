#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "faretool/FareTool.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return FareTool::Run(app.arguments().mid(1), out, err);
}
