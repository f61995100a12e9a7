/*
 * Loads and saves the speech rate, pitch and volume as three keys of an INI file. FilePath decides
 * where they go: a path sends them through QSettings, an empty one to a variable that lasts as
 * long as the process. Numbers read from the file are clamped, while save stores the values as
 * they are, in either place.
 */
#include "sound/SpeechSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace {

const QString RateKey = QStringLiteral("rate");
const QString PitchKey = QStringLiteral("pitch");
const QString VolumeKey = QStringLiteral("volume");

// Kept here when there is no configuration folder.
std::optional<SpeechSettings>& runOnly() {
    static std::optional<SpeechSettings> settings;
    return settings;
}

// A missing key gives an invalid QVariant, whose toInt fails just as it does on text that is no
// number, so both end in `fallback`. A number out of range is returned unchanged.
int ReadNumber(const QSettings& file, const QString& key, int fallback) {
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

SpeechSettings SpeechSettings::clamped() const {
    SpeechSettings result;
    // A rate of 500 becomes 450, one of 10 becomes 80.
    result.rate = std::clamp(rate, RateMinimum, RateMaximum);
    result.pitch = std::clamp(pitch, PitchMinimum, PitchMaximum);
    result.volume = std::clamp(volume, VolumeMinimum, VolumeMaximum);
    return result;
}

QString SpeechSettings::FilePath() {
    // Without either, the standard location would be ".config" in the root folder.
    if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")) &&
        !QDir::isAbsolutePath(qEnvironmentVariable("HOME"))) {
        return {};
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/speech.ini");
}

SpeechSettings SpeechSettings::Load() {
    const SpeechSettings defaults;
    const QString path = FilePath();
    if (path.isEmpty())
        return runOnly().value_or(defaults);
    const QSettings file(path, QSettings::IniFormat);
    SpeechSettings settings;
    settings.rate = ReadNumber(file, RateKey, defaults.rate);
    settings.pitch = ReadNumber(file, PitchKey, defaults.pitch);
    settings.volume = ReadNumber(file, VolumeKey, defaults.volume);
    return settings.clamped();
}

void SpeechSettings::save() const {
    const QString path = FilePath();
    if (path.isEmpty()) {
        runOnly() = *this;
        return;
    }
    // QSettings writes its changes out at the latest when it is destroyed, here at the end of the
    // function.
    QSettings file(path, QSettings::IniFormat);
    file.setValue(RateKey, rate);
    file.setValue(PitchKey, pitch);
    file.setValue(VolumeKey, volume);
}
