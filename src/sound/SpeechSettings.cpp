#include "sound/SpeechSettings.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString RateKey = QStringLiteral("rate");
const QString PitchKey = QStringLiteral("pitch");
const QString VolumeKey = QStringLiteral("volume");

int ReadNumber(const QSettings& file, const QString& key, int fallback) {
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

SpeechSettings SpeechSettings::clamped() const {
    SpeechSettings result;
    result.rate = std::clamp(rate, RateMinimum, RateMaximum);
    result.pitch = std::clamp(pitch, PitchMinimum, PitchMaximum);
    result.volume = std::clamp(volume, VolumeMinimum, VolumeMaximum);
    return result;
}

QString SpeechSettings::FilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/speech.ini");
}

SpeechSettings SpeechSettings::Load() {
    const QSettings file(FilePath(), QSettings::IniFormat);
    const SpeechSettings defaults;
    SpeechSettings settings;
    settings.rate = ReadNumber(file, RateKey, defaults.rate);
    settings.pitch = ReadNumber(file, PitchKey, defaults.pitch);
    settings.volume = ReadNumber(file, VolumeKey, defaults.volume);
    return settings.clamped();
}

void SpeechSettings::save() const {
    QSettings file(FilePath(), QSettings::IniFormat);
    file.setValue(RateKey, rate);
    file.setValue(PitchKey, pitch);
    file.setValue(VolumeKey, volume);
}
