/*
 * Recognises an install by the folders around the executable and, where samples exist, makes them
 * the working directory.
 */
#include "host/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace host {

bool IsInstalledLayout(const QString& executableFolder) {
    const QDir folder(executableFolder);
    return folder.dirName() == QLatin1String("bin") &&
           QFileInfo(folder.filePath(QStringLiteral("../lib/fareboard"))).isDir();
}

QString InstalledSamplesFolder(const QString& executableFolder) {
    // "/opt/x/bin" gives "/opt/x/share/fareboard/samples".
    const QString samples =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/fareboard/samples"));
    return QFileInfo(samples).isDir() ? samples : QString();
}

void StartInInstalledSamples() {
    // applicationDirPath() needs the application object to exist already.
    const QString samples = InstalledSamplesFolder(QCoreApplication::applicationDirPath());
    // Otherwise the working directory stays as the program was started.
    if (!samples.isEmpty())
        QDir::setCurrent(samples);
}

}  // namespace host
