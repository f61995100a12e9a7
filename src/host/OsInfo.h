#pragma once

#include <QString>

namespace host {

// The name of the operating system, as the platform reports it.
QString OsName();

// The platform identifier and major version that the digit cells test at creation.
struct OsVersion {
    enum Platform { Other = 0, Windows95Family = 1, WindowsNt = 2 };
    int platformId = Other;
    int majorVersion = 0;
};
OsVersion GetOsVersion();

}  // namespace host
