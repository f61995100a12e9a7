/*
 * Looks up a route's headsign in a cached copy of the fare folder's route list. Path, modification
 * time and size together decide whether the cache still holds.
 */
#include "drive/RouteHeadsigns.h"

#include <QDir>
#include <QFileInfo>

#include "host/Failure.h"
#include "host/Files.h"

namespace drive {

QString RouteHeadsigns::Headsign(const QString& fareFolder, int route) {
    const QString folder =
        fareFolder.isEmpty() ? QStringLiteral(".") : host::NativePath(fareFolder);
    const QFileInfo info(QDir(folder).filePath(QStringLiteral("routes.csv")));
    // -1 stands for no regular file, so the read below is skipped.
    const qint64 size = info.isFile() ? info.size() : -1;
    if (info.filePath() != m_path || info.lastModified() != m_modified || size != m_size) {
        // The new key is stored before reading, so a file that fails is not tried again until it
        // changes.
        m_path = info.filePath();
        m_modified = info.lastModified();
        m_size = size;
        m_entries.clear();
        try {
            if (size >= 0 && size <= opendata::RouteListSizeLimit)
                m_entries = opendata::ReadRouteList(
                    host::ReadRegularFile(m_path, opendata::RouteListSizeLimit + 1));
        } catch (const Failure&) {
            // The route list "系統一覧" names what is wrong; the page just goes without.
        }
    }
    // After a failed read the map is empty, and every route gets an empty string.
    const auto found = m_entries.find(route);
    return found == m_entries.end() ? QString() : found->second.Headsign;
}

}  // namespace drive
