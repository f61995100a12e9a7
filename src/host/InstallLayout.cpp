/*
 * Derives the samples folder from the executable's folder, /opt/x/bin giving
 * /opt/x/share/fareboard/samples, and makes it the current folder if it exists.
 */
#include "host/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace host {

QString InstalledSamplesFolder(const QString& executableFolder) {
    const QString samples =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/fareboard/samples"));
    return QFileInfo(samples).isDir() ? samples : QString();
}

// Needs the application object to exist, as applicationDirPath() relies on it.
void StartInInstalledSamples() {
    const QString samples = InstalledSamplesFolder(QCoreApplication::applicationDirPath());
    if (!samples.isEmpty())
        QDir::setCurrent(samples);
}

}  // namespace host
