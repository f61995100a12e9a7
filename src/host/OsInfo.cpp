#include "host/OsInfo.h"

#include <QSysInfo>

namespace ApiLib {

QString GetOsInfo() {
    return QSysInfo::prettyProductName();
}

OsVersion GetOsVersion() {
    OsVersion version;
    version.platformId = QSysInfo::productType() == QLatin1String("windows") ? OsVersion::WindowsNt
                                                                             : OsVersion::Other;
    version.majorVersion = QSysInfo::productVersion().section(QLatin1Char('.'), 0, 0).toInt();
    return version;
}

}  // namespace ApiLib
