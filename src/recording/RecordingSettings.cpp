#include "recording/RecordingSettings.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include "host/Executable.h"
#include "host/OwnSettings.h"

namespace recording {

RecordingSettings RecordingSettings::Load() {
    const std::unique_ptr<QSettings> file = host::OwnSettings();
    RecordingSettings settings;
    QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (movies.isEmpty())
        movies = QDir::homePath();
    settings.folder = file->value(QStringLiteral("recording/folder"), movies).toString();
    const QString format = file->value(QStringLiteral("recording/format")).toString();
    if (format.compare(QLatin1String("webm"), Qt::CaseInsensitive) == 0)
        settings.container = Container::WebM;
    settings.secondBelow = file->value(QStringLiteral("recording/second"))
                               .toString()
                               .compare(QLatin1String("below"), Qt::CaseInsensitive) == 0;
    return settings;
}

QString MovieFileName(const QDateTime& started, Container container) {
    return QStringLiteral("%1-%2.%3")
        .arg(host::ExecutableName(), started.toString(QStringLiteral("yyyyMMdd-HHmmss")),
             container == Container::WebM ? QStringLiteral("webm") : QStringLiteral("mp4"));
}

}  // namespace recording
