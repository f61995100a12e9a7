#include "announce/EnglishAnnouncement.h"

namespace EnglishAnnouncement {

QString NextStop(const QString& name, bool lastStop) {
    return lastStop ? QStringLiteral("The next stop is %1, the last stop.").arg(name)
                    : QStringLiteral("The next stop is %1.").arg(name);
}

}  // namespace EnglishAnnouncement
