#include "host/Executable.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace host {

QString ExecutableName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString ExecutableFolder() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace host
