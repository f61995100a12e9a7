/*
 * Takes the program's name and folder from the running application, unless setExecutableFolder has
 * stored a folder that is not empty.
 */
#include "host/Executable.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace host {
namespace {

QString& folderInPlace() {
    static QString folder;
    return folder;
}

}  // namespace

QString ExecutableName() {
    // Only the last extension is cut: "714.test.exe" would give "714.test".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString ExecutableFolder() {
    if (!folderInPlace().isEmpty())
        return folderInPlace();
    return QCoreApplication::applicationDirPath();
}

void setExecutableFolder(const QString& folder) {
    folderInPlace() = folder;
}

}  // namespace host
