/*
 * Keeps the timetable run's two values in the settings file; loading checks each by itself, so a
 * bad one falls back to its default without costing the other.
 */
#include "drive/TimetableSettings.h"

#include <algorithm>

#include "drive/TimetableRun.h"
#include "host/OwnSettings.h"

namespace drive {

namespace {

const QString SoonKey = QStringLiteral("timetable/soon_seconds");
const QString SpeedKey = QStringLiteral("timetable/speed");
constexpr int MaxSoonSeconds = 600;

}  // namespace

TimetableSettings TimetableSettings::Load() {
    TimetableSettings settings;
    const std::unique_ptr<QSettings> file = host::OwnSettings();
    bool ok = false;
    // A missing key reads as an empty string, which toInt() refuses.
    const int soon = file->value(SoonKey).toString().toInt(&ok);
    if (ok && soon >= 0 && soon <= MaxSoonSeconds)
        settings.soonSeconds = soon;
    const int speed = file->value(SpeedKey).toString().toInt(&ok);
    // Only listed speeds count: 7 is dropped here, though TimetableRun::start() would accept it.
    if (ok && std::ranges::find(TimetableRun::Speeds, speed) != TimetableRun::Speeds.end())
        settings.speed = speed;
    return settings;
}

void TimetableSettings::save() const {
    const std::unique_ptr<QSettings> file = host::OwnSettings();
    file->setValue(SoonKey, soonSeconds);
    file->setValue(SpeedKey, speed);
}

}  // namespace drive
