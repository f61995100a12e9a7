/*
 * Builds the path of a route's IC fare file and compares its stop names with those of the cash
 * file, reporting the first difference.
 */
#include "fares/IcFareFile.h"

#include <algorithm>

#include "fares/RouteRules.h"

namespace fares {

QString IcFareFilePath(const QString& folder, const QString& routeText) {
    return FolderWithSeparator(folder) + RouteNumberText(routeText) + QStringLiteral("ic.hy3");
}

QString IcStopsMismatch(const QStringList& cash, const QStringList& ic) {
    const qsizetype common = std::min(cash.size(), ic.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (cash[i] != ic[i]) {
            // Both names go in with one arg call, so a "%3" inside the first name is not taken for
            // a placeholder.
            return QStringLiteral("%1番目の停留所が現金運賃の「%2」ではなく「%3」です")
                .arg(i + 1)
                .arg(cash[i], ic[i]);
        }
    }
    if (cash.size() == ic.size())
        return {};
    const QString count =
        QStringLiteral("停留所の数が現金運賃の%1ではなく%2です").arg(cash.size()).arg(ic.size());
    // The shared part is equal and the sizes differ here, so index `common` exists in the longer
    // list and is its first extra stop.
    if (ic.size() < cash.size()) {
        return count +
               QStringLiteral(" (%1番目の「%2」がありません)").arg(common + 1).arg(cash[common]);
    }
    return count + QStringLiteral(" (%1番目の「%2」は現金運賃にありません)")
                       .arg(common + 1)
                       .arg(ic[common]);
}

}  // namespace fares
