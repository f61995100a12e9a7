/*
 * Handles the fare side of the feed import's command line: which fare version to take, whether the
 * imported fares must be refused, and what the summary says about them. TakeFareVersion changes
 * the caller's argument list, so it runs before the remaining arguments are counted. The other two
 * only read a finished FeedImport and return text, leaving the printing and the decision to the
 * caller.
 */
#include "faretool/GtfsFares.h"

namespace opendata {

std::optional<FareVersion> TakeFareVersion(QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--fares"));
    if (at < 0)
        return FareVersion::V1;
    if (at + 1 >= arguments.size())
        return std::nullopt;
    // The value goes first: removing the option before it would shift the value to another index.
    // Only the first --fares is taken, so a second one stays in the list for the caller's count to
    // catch.
    const QString version = arguments.takeAt(at + 1);
    arguments.removeAt(at);
    if (version == QStringLiteral("v1"))
        return FareVersion::V1;
    if (version == QStringLiteral("v2"))
        return FareVersion::V2;
    return std::nullopt;
}

QString FareRefusal(const FeedImport& imported) {
    const FareSources& fares = imported.Fares;
    if (fares.Cash == FareSources::Nothing)
        return QStringLiteral(
            "the feed has no fares: neither fare_attributes.txt nor fare_leg_rules.txt");
    // Rules without a usable fare matter only if the files take something from them. Cash fares
    // from fare_rules.txt without IC fares pass, however many leg rules are unmapped.
    const bool legRulesRead = fares.Cash == FareSources::LegRules || fares.Ic;
    if (legRulesRead && fares.Notes.UnmappedRules > 0)
        return QStringLiteral(
                   "fare_leg_rules.txt: %1 rules give no fare the board shows, their "
                   "products having no cash or IC fare for the default rider "
                   "category (the first: %2)")
            .arg(QString::number(fares.Notes.UnmappedRules), fares.Notes.FirstUnmappedProduct);
    return {};
}

QString FareSummary(const FeedImport& imported) {
    const FareSources& fares = imported.Fares;
    const QString both =
        QStringLiteral("fares: the feed gives both versions; the fare files hold ");
    QString lines;
    // A feed with Fares v1 alone matches none of these branches and gets no line about its
    // version.
    if (fares.BothVersions && fares.Cash == FareSources::Rules)
        lines +=
            both + QStringLiteral(
                       "those of fare_rules.txt (Fares v1), --fares v2 takes fare_leg_rules.txt\n");
    else if (fares.BothVersions && fares.Cash == FareSources::LegRules)
        lines +=
            both + QStringLiteral("those of fare_leg_rules.txt (Fares v2), as --fares v2 asks\n");
    else if (fares.Cash == FareSources::LegRules)
        lines +=
            QStringLiteral("fares: the fare files hold those of fare_leg_rules.txt (Fares v2)\n");
    if (fares.Ic)
        lines += QStringLiteral(
            "IC fares of fare_leg_rules.txt: each route's are in Nic.hy3 beside its N.hy3\n");
    int lastNumber = -1;
    int routesWithoutIc = 0;
    for (const ImportedRoute& route : imported.Routes) {
        // Rows with the same route number share one fare file, so the route is reported once. The
        // comparison is only with the last number reported, so it needs such rows to stand
        // together.
        if (!fares.Ic || route.Number == lastNumber || route.IcCellsWithoutFare == 0)
            continue;
        lastNumber = route.Number;
        // A route with no IC fare at all is only counted, for one line after the loop, instead of
        // getting a line of its own.
        if (route.IcStops.empty()) {
            ++routesWithoutIc;
            continue;
        }
        // The arguments are filled in by one arg() call, so a % in a stop name is not taken for a
        // place marker.
        lines +=
            QStringLiteral(
                "route %1 (%2 %3 - %4): %5 of %6 IC fare cells have no fare and show -1\n")
                .arg(QString::number(route.Number), route.PatternName(),
                     route.Stops.front().StopName, route.Stops.back().StopName,
                     QString::number(route.IcCellsWithoutFare), QString::number(route.IssuedCells));
    }
    if (routesWithoutIc > 0)
        lines += QStringLiteral("%1 routes have no IC fare at all: they have no IC fare file\n")
                     .arg(routesWithoutIc);
    const LegRuleNotes& notes = fares.Notes;
    // The notes below concern leg rules and are left out when neither cash nor IC fares came from
    // them.
    if (fares.Cash != FareSources::LegRules && !fares.Ic)
        return lines;
    if (notes.TimeframeRules > 0)
        lines += QStringLiteral(
                     "%1 fare leg rules hold only in some timeframes: the fare files "
                     "hold them all day, where no rule for all day gives the fare\n")
                     .arg(notes.TimeframeRules);
    if (notes.OtherRiderRows > 0)
        lines +=
            QStringLiteral(
                "%1 fares of fare_products.txt are for the rider categories %2: "
                "not written, the board works out child fares itself\n")
                .arg(QString::number(notes.OtherRiderRows), notes.OtherRiderCategories.join(u", "));
    return lines;
}

}  // namespace opendata
