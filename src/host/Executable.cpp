#include "host/Executable.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace host {

QString ExecutableName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace host
