#include "opendata/FeedFiles.h"

namespace opendata {

const QStringList& FeedFileNames() {
    static const QStringList names = {
        QStringLiteral("routes.txt"),          QStringLiteral("stops.txt"),
        QStringLiteral("trips.txt"),           QStringLiteral("stop_times.txt"),
        QStringLiteral("fare_attributes.txt"), QStringLiteral("fare_rules.txt"),
        QStringLiteral("translations.txt"),    QStringLiteral("fare_leg_rules.txt"),
        QStringLiteral("fare_products.txt"),   QStringLiteral("fare_media.txt"),
        QStringLiteral("rider_categories.txt"), QStringLiteral("stop_areas.txt"),
        QStringLiteral("route_networks.txt"),
    };
    return names;
}

std::optional<QByteArray> HeldFeedFiles::read(const QString& name) const {
    const auto found = m_files.find(name);
    if (found == m_files.end())
        return std::nullopt;
    return found->second;
}

}  // namespace opendata
