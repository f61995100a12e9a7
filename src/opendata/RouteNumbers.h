#pragma once

#include <QString>
#include <vector>

#include "opendata/RouteList.h"

namespace opendata {

// The highest route number the keypad can enter.
inline constexpr int MaxRouteNumber = 99999;
// What the way back adds to the number of the way out.
inline constexpr int SecondDirectionOffset = 50000;

// One fare file wanting a route number.
struct NumberRequest {
    // The route's short name, or its route_id where it has none: the files of one name and
    // direction are one group.
    QString Name;
    // direction_id 1, the way back.
    bool SecondDirection = false;
    // The first part of the group's main pattern (the one of most trips).
    bool Main = false;
    // The request of the part before this one of the same pattern, -1 for a first part.
    int PreviousPart = -1;
    // The number the files had at the last import, 0 where they are new.
    int Kept = 0;
};

// Route numbers for fare files, one per request, that stay as they are when other patterns
// come or go. A file keeps the number it had at the last import (the first request asking
// for a number, where two do), and no other file takes a number of `reserved` (those of the
// last import). Of the others, a main pattern whose name is a number N from 1 to 99999 gets N, or N
// + 50000 on the way back (N up to 49999); a main pattern of any other name gets the first number B
// free on both ways, counting on from the last such name's (from 1), and B + 50000 on the way back.
// Every other file gets the next free number after its previous part's or else its group's
// main pattern's (after the other direction's where its own has none, from 1 where neither),
// wrapping after 99999. Throws `Failure` when more files are wanted than there are numbers.
std::vector<int> AssignRouteNumbers(const std::vector<NumberRequest>& requests,
                                    const std::vector<int>& reserved = {});

// For each of `routes`, the rows of this import (in its order), the number of the row of
// `listed`, the route table of the last import, that names the same run; 0 where none does.
// A row names the same run where the route_id, the short name, the end stops, the headsign,
// the stops, the ticket numbers and the part are the same; of the rows left, where the
// route_id, the end stops and the part are (a stop came or went on the way); of those left,
// where the short name, the end stops and the part are (the feed named its routes anew). Each
// listed row names one route at most, rows of equals paired in order. The listed rows that
// name none are added to `vanished`.
std::vector<int> FindListedNumbers(const std::vector<ListedRoute>& listed,
                                   const std::vector<ListedRoute>& routes,
                                   std::vector<ListedRoute>& vanished);

}  // namespace opendata
