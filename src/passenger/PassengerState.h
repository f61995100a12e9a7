#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace passenger {

// What the board shows, as the passenger display repeats it.
struct PassengerState {
    // One lit fare cell: the ticket number over it and the (cash) fare it lights.
    struct Fare {
        QString ticket;
        QString fare;
        bool operator==(const Fare&) const = default;
    };
    // The lines in English, shown under the Japanese ones when the route's tape has English.
    struct English {
        // "Route 1", or "Route 1 for NAME" when the tape names the headsign's stop in English.
        QString route;
        // What the tape's entry for the stop says in English; empty when it says nothing.
        QString stop;
        // Under "深夜料金".
        QString nightFare;
        bool operator==(const English&) const = default;
    };

    // The route number as the board's route set names it; empty before the first route set.
    QString route;
    // Where the route goes, as the fare folder's routes.csv names it; empty when it does not.
    QString headsign;
    // The stop-name display's text.
    QString stop;
    // The stop name as the tape's entry for it reads it, in kana; empty when it gives none.
    QString reading;
    // The late-night switch "深夜料金".
    bool nightFare = false;
    // "表示消去": the board is blank.
    bool cleared = false;
    // The lamp "とまります" is lit.
    bool stopRequested = false;
    // The page offers the stop button: the display takes passengers' presses.
    bool stopButton = false;
    // The cells that light a fare, in cell order; cells left dark are not listed.
    std::vector<Fare> fares;
    // The IC fare and a child's cash fare of each cell `fares` lists, index for index; nothing
    // for a cell without one (and for a cell past the end of these lists).
    std::vector<std::optional<QString>> ic;
    std::vector<std::optional<QString>> child;
    // Nothing when the tape has no English.
    std::optional<English> english;
    // The stop in each language the tape's entry for it names it in, by language code: "ja"
    // (the stop-name display's text) first, then "en", "zh" and "ko" as the entry has them.
    // The page shows them in turn.
    std::vector<std::pair<QString, QString>> lines;

    bool operator==(const PassengerState&) const = default;
};

// The one message the page reads, compact UTF-8 JSON:
// {"route":…,"headsign":…,"stop":…,"reading":…,"nightFare":…,"cleared":…,"stopRequested":…,
//  "stopButton":…,"fares":[{"ticket":…,"fare":…},…],"ic":[…],"child":[…],
//  "english":{"route":…,"stop":…,"nightFare":…},"lines":{"ja":…,"en":…,"zh":…,"ko":…}}.
// "ic" and "child" hold the IC and child fares of the cells "fares" lists, in the same order,
// null for a cell without one.
// A cleared board sends no route, headsign, stop, reading, fares, English or lines; a tape
// without English sends no "english"; "lines" holds the languages the stop's entry has.
QByteArray StateJson(const PassengerState& state);

}  // namespace passenger
