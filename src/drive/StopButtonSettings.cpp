#include "drive/StopButtonSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <memory>

#include "host/OwnSettings.h"

namespace drive {
namespace {

const QString ChimeKey = QStringLiteral("stopButton/chime");
const QString SentenceKey = QStringLiteral("stopButton/sentence");

}  // namespace

const QString StopButtonSettings::DefaultSentence = QStringLiteral("次、止まります。");

StopButtonSettings StopButtonSettings::Load() {
    const std::unique_ptr<QSettings> file = host::OwnSettings();
    StopButtonSettings settings;
    settings.chimeFile = file->value(ChimeKey).toString();
    settings.sentence = file->value(SentenceKey, DefaultSentence).toString();
    return settings;
}

void StopButtonSettings::save() const {
    const std::unique_ptr<QSettings> file = host::OwnSettings();
    file->setValue(ChimeKey, chimeFile);
    file->setValue(SentenceKey, sentence);
    file->sync();
}

QString StopButtonSettings::ChimeToPlay() const {
    return chimeFile.isEmpty() ? BuiltInChimeFile() : chimeFile;
}

// The player reads files by their path and their type by the name's ending: the chime built
// into the program is copied out once, to a file of the run named ".wav".
QString StopButtonSettings::BuiltInChimeFile() {
    static const QString path = [] {
        static QTemporaryFile file(QDir::temp().filePath(QStringLiteral("stop-chime-XXXXXX.wav")));
        QFile chime(QStringLiteral(":/drive/stop-chime.wav"));
        if (!file.open() || !chime.open(QIODevice::ReadOnly) || file.write(chime.readAll()) < 0 ||
            !file.flush())
            return QString();
        return file.fileName();
    }();
    return path;
}

}  // namespace drive
