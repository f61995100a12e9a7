/*
 * Gives the list of file names that the archive and folder readers go through, built once on first
 * use, and serves files from a map already in memory.
 */
#include "opendata/FeedFiles.h"

#include "opendata/LegRuleFiles.h"

namespace opendata {

const QStringList& FeedFileNames() {
    static const QStringList names = {
        QStringLiteral("routes.txt"),          QStringLiteral("stops.txt"),
        QStringLiteral("trips.txt"),           QStringLiteral("stop_times.txt"),
        QStringLiteral("fare_attributes.txt"), QStringLiteral("fare_rules.txt"),
        QStringLiteral("translations.txt"),    QStringLiteral("calendar.txt"),
        QStringLiteral("calendar_dates.txt"),
    };
    static const QStringList withLegRules = names + LegRuleFileNames();
    return withLegRules;
}

// The map is held by reference, so it must outlive this object. A file held with no bytes gives
// empty bytes, not nothing.
std::optional<QByteArray> HeldFeedFiles::read(const QString& name) const {
    const auto found = m_files.find(name);
    if (found == m_files.end())
        return std::nullopt;
    return found->second;
}

}  // namespace opendata
