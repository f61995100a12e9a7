#pragma once

#include <QByteArray>
#include <QString>

#include "passenger/ServeChoice.h"

namespace passenger {

// The passenger display's own settings, in the group "passenger" of the program's own settings
// file (host/OwnSettings.h): how it is served, whether it was running when the program ended,
// and whether the page offers passengers the stop button. The file holds the display's token, so it
// is readable by its owner alone.
struct PassengerSettings {
    ServeChoice choice;
    bool running = false;
    // "乗客の降車ボタンを受け付ける".
    bool stopButton = false;

    // The saved settings; the defaults for what is missing or unreadable. A token that is not
    // 32 hexadecimal digits is replaced by a new one.
    static PassengerSettings Load();
    void save() const;
};

}  // namespace passenger
