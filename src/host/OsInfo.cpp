#include "host/OsInfo.h"

#include <QSysInfo>

namespace host {

QString OsName() {
    return QSysInfo::prettyProductName();
}

OsVersion GetOsVersion() {
    // Every digit cell asks, and the system reads its release file for each answer: the
    // version does not change while the program runs.
    static const OsVersion version = [] {
        OsVersion read;
        read.platformId = QSysInfo::productType() == QLatin1String("windows") ? OsVersion::WindowsNt
                                                                              : OsVersion::Other;
        read.majorVersion = QSysInfo::productVersion().section(QLatin1Char('.'), 0, 0).toInt();
        return read;
    }();
    return version;
}

}  // namespace host
