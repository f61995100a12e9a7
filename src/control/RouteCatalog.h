#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The routes of a fare data folder, as the route list "系統一覧" shows them: every fare file a
// route set can open (<number>.hy3, the number in the form the keypad's entry reads it), with
// what its file, the open-data import's routes.csv and its announcement file say of it.
namespace RouteCatalog {

struct Route {
    int Number = 0;
    // The fare file's name in its folder.
    QString FileName;
    // A file the route set would refuse, and why; it has no stops below.
    bool Refused = false;
    QString Reason;
    int StopCount = 0;
    QString FirstStop;
    QString LastStop;
    // From routes.csv, when the folder holds one that names this route.
    QString RouteName;
    QString Headsign;
    // Every stop name, and the readings the announcement file speaks for them.
    QStringList StopNames;
    QStringList Readings;
};

struct Catalog {
    // In rising route number.
    std::vector<Route> Routes;
    // Why routes.csv was not read; empty when there is none or it was read.
    QString RouteListProblem;
};

// Reads `fareFolder` and the announcement files in `announceFolder` (both as the options give
// them; empty is the working directory). `canceled` is asked between files: once it says
// true, the reading ends with what it has.
Catalog Read(const QString& fareFolder, const QString& announceFolder,
             const std::function<bool()>& canceled = {});

// A text as the filter compares it: compatibility forms (full-width digits and letters,
// half-width kana) made plain, lower case, and katakana as hiragana.
QString Folded(const QString& text);

// Whether `route` passes `filter`: an empty filter passes all; otherwise the folded filter is
// the start of the route number or part of a stop name, a reading, the route name or the
// headsign.
bool Matches(const Route& route, const QString& filter);

}  // namespace RouteCatalog
