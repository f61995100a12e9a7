#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "announce/TapeEntry.h"
#include "fares/FareRecord.h"

namespace opendata {

// One fare file and its announcement file made from a stop pattern, or from one part of a
// pattern with more fare zones than the board has ticket numbers.
struct ImportedRoute {
    int Number = 0;
    QString RouteId;
    QString ShortName;
    QString LongName;
    QString Headsign;
    // The direction_id of the pattern, as the feed gives it.
    QString Direction;
    // 1 .. PartCount; a pattern that fits the board is part 1 of 1.
    int Part = 1;
    int PartCount = 1;
    int TicketCount = 0;
    // The fare cells a rider meets: every cell of a ticket issued, but the one of a ticket first
    // issued at the last stop, where nobody boards. The counts below are of these cells.
    int IssuedCells = 0;
    // Cells for which the feed gives no fare, which show -1.
    int CellsWithoutFare = 0;
    // Distinct pairs of ticket zone and stop zone of those cells.
    int MissingFarePairs = 0;
    // Fare cells for which the feed's rules gave more than one price.
    int SeveralFareCells = 0;
    // Cells from a zone to itself without a fare of their own, given the lowest fare from the
    // zone to a later stop.
    int OwnZoneCells = 0;
    // Stops whose name or reading had characters without a Shift_JIS form.
    int SubstitutedNames = 0;
    // The other patterns whose files are these, by `PatternName()`.
    QStringList SharedWith;
    std::vector<FareRecord> Stops;
    // The IC fares of the same stops, where the feed gives IC fares for some of its cells; else
    // empty.
    std::vector<FareRecord> IcStops;
    // Of the cells a rider meets, those without an IC fare, which show -1 in `IcStops`.
    int IcCellsWithoutFare = 0;
    std::vector<TapeEntry> Announcements;
    // The stop each announcement names (an index into the feed's stops), and whether it is
    // the terminal.
    struct AnnouncedStop {
        int Stop = 0;
        bool Terminal = false;
    };
    std::vector<AnnouncedStop> AnnouncedStops;
    // The route's names in each language asked for beside Japanese ("en", "zh", "ko", in this
    // order), empty where the feed has no translation.
    struct Names {
        QString ShortName;
        QString LongName;
        QString Headsign;
    };
    std::vector<std::pair<QString, Names>> Translated;
    // The feed's stops of the whole pattern, and where the part's first stop lies in it: the
    // trips that make the pattern are found by them.
    std::vector<int> PatternStops;
    size_t FirstPatternStop = 0;

    // The route_id, and "/" and the direction where the feed gives one.
    QString PatternName() const {
        return Direction.isEmpty() ? RouteId : RouteId + QLatin1Char('/') + Direction;
    }
};

}  // namespace opendata
