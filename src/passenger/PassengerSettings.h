#pragma once

#include <QByteArray>
#include <QString>

#include "passenger/PassengerServer.h"

namespace passenger {

// The passenger display's own settings, in a small file beside the settings file (whose
// layout is fixed): how it is served and whether it was running when the program ended.
struct PassengerSettings {
    ServeChoice choice;
    bool running = false;

    // The executable's folder, its name, "-passenger.ini".
    static QString FilePath();
    // The saved settings; the defaults for what is missing or unreadable. A token that is not
    // 32 hexadecimal digits is replaced by a new one.
    static PassengerSettings Load();
    void save() const;
};

}  // namespace passenger
