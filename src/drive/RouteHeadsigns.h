#pragma once

#include <QDateTime>
#include <QString>
#include <map>

#include "opendata/RouteList.h"

namespace drive {

// The headsigns the open-data import's routes.csv of a fare folder gives its routes. The
// file is read again only when it changes, so asking at every step costs one look at it.
class RouteHeadsigns {
  public:
    // The headsign of `route` in routes.csv of `fareFolder` (as the options give it: empty is
    // the working directory); empty when the file is missing, cannot be read or names none.
    QString Headsign(const QString& fareFolder, int route);

  private:
    QString m_path;
    QDateTime m_modified;
    qint64 m_size = -1;
    std::map<int, opendata::RouteListEntry> m_entries;
};

}  // namespace drive
