/*
 * Keeps the recording choices in the program's settings file and names new films. Loading starts
 * from the defaults and overrides only what the file states in a form it knows, so a missing or
 * misspelt value does no harm. Saving writes the same keys back.
 */
#include "recording/RecordingSettings.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include "host/Executable.h"
#include "host/OwnSettings.h"

namespace recording {
namespace {

const QString FolderKey = QStringLiteral("recording/folder");
const QString FormatKey = QStringLiteral("recording/format");
const QString SecondKey = QStringLiteral("recording/second");

}  // namespace

QString RecordingSettings::DefaultFolder() {
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // Some systems report no movies folder; the home folder stands in.
    return movies.isEmpty() ? QDir::homePath() : movies;
}

RecordingSettings RecordingSettings::Load() {
    const std::unique_ptr<QSettings> file = host::OwnSettings();
    RecordingSettings settings;
    // An empty folder names no folder: the default stands.
    const QString folder = file->value(FolderKey).toString();
    if (!folder.isEmpty())
        settings.folder = folder;
    const QString format = file->value(FormatKey).toString();
    // Upper or lower case is accepted; other text leaves the default container.
    if (format.compare(QLatin1String("webm"), Qt::CaseInsensitive) == 0)
        settings.container = Container::WebM;
    // A missing key reads as an empty string, which means beside.
    settings.secondBelow =
        file->value(SecondKey).toString().compare(QLatin1String("below"), Qt::CaseInsensitive) == 0;
    return settings;
}

void RecordingSettings::save() const {
    const std::unique_ptr<QSettings> file = host::OwnSettings();
    // Removing the key lets Load() fall back to the default folder.
    if (folder.isEmpty())
        file->remove(FolderKey);
    else
        file->setValue(FolderKey, folder);
    file->setValue(FormatKey,
                   container == Container::WebM ? QStringLiteral("webm") : QStringLiteral("mp4"));
    file->setValue(SecondKey, secondBelow ? QStringLiteral("below") : QStringLiteral("beside"));
    // Writes the changes out now.
    file->sync();
}

// Year first and fixed widths make the names sort by starting time.
QString MovieFileName(const QDateTime& started, Container container) {
    return QStringLiteral("%1-%2.%3")
        .arg(host::ExecutableName(), started.toString(QStringLiteral("yyyyMMdd-HHmmss")),
             container == Container::WebM ? QStringLiteral("webm") : QStringLiteral("mp4"));
}

}  // namespace recording
