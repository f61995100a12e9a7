#include "opendata/FeedFiles.h"

namespace OpenData {

const QStringList& FeedFileNames() {
    static const QStringList names = {
        QStringLiteral("routes.txt"),          QStringLiteral("stops.txt"),
        QStringLiteral("trips.txt"),           QStringLiteral("stop_times.txt"),
        QStringLiteral("fare_attributes.txt"), QStringLiteral("fare_rules.txt"),
        QStringLiteral("translations.txt"),
    };
    return names;
}

}  // namespace OpenData
