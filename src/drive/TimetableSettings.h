#pragma once

namespace drive {

// The timetable run's own settings, in the group "timetable" of the program's own settings file
// (host/OwnSettings.h).
struct TimetableSettings {
    // soon_seconds: how many seconds of the timetable before a stop "まもなく" is said, 0 .. 600.
    int soonSeconds = 30;
    // speed: the speed last chosen, one of TimetableRun::Speeds.
    int speed = 1;

    // The saved settings; the defaults for what is missing or unreadable.
    static TimetableSettings Load();
    void save() const;
};

}  // namespace drive
