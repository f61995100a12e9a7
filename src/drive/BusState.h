#pragma once

#include <QFlags>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

#include "announce/SentenceSplit.h"
#include "announce/TapeEntry.h"
#include "fares/RouteState.h"
#include "options/Options.h"

namespace drive {

// What one fare cell shows: a value, every segment lit (the lamp test) or its unlit 8s only.
struct CellShow {
    enum class Kind { Value, AllSegments, Dark };
    Kind kind = Kind::Value;
    QVariant value = 0;
    bool operator==(const CellShow&) const = default;
};

// The fares a fare cell stands for beside the cash fare it shows, each absent where there is
// none: the IC fare (when the route has an IC fare file) and the child fares of both, as
// shown now (doubled at night).
struct CellFares {
    std::optional<int> ic;
    std::optional<int> child;
    std::optional<int> icChild;
    bool operator==(const CellFares&) const = default;
};

// The ticket the preview draws for the stop shown, as the plug-in is asked for it.
struct TicketShow {
    QString stopName;
    QString date;
    QString time;
    qint32 route = 0;
    qint16 ticketNumber = 0;
    qint16 stopIndex = 0;
    // An index into the plug-in's company names, -1 for none.
    qint16 company = -1;
    // The IC and child fares of the ticket's own cell, when it has them.
    std::optional<int> icFare;
    std::optional<int> childFare;
    bool operator==(const TicketShow&) const = default;
};

// The speech tape as the panel's tape group shows it.
struct TapeShow {
    // The engine is installed and has not failed to start: "音合使用可".
    bool speechAvailable = false;
    // The group takes clicks: an announcement file is loaded and speech is available, or a
    // display clear ended since.
    bool groupEnabled = false;
    // The four buttons, enabled by the first file loaded while speech was available.
    bool buttonsEnabled = false;
    // Why the last announcement file was refused; empty once one loads.
    QString refusal;
    // The entries of the route's announcement file and the one the tape stands on (0 before
    // the first is spoken), with that entry's sentences, each in its language.
    std::vector<TapeEntry> entries;
    qint32 position = 0;
    std::vector<SentenceSplit::Sentence> sentences;
    bool operator==(const TapeShow&) const = default;
};

// What the bus shows now: the board, the stop-name display, the ticket preview, the tape
// group and the panel's state all follow it.
struct BusState {
    RouteState route;
    // A route has been set since start-up: stepping and display clear take clicks.
    bool routeSet = false;
    // Every segment of every cell is lit while the route set holds the panel.
    bool lampTest = false;
    // "表示消去": the board is blank.
    bool cleared = false;
    // "深夜料金": the fares shown from now on are doubled.
    bool nightFare = false;
    // A passenger pressed the stop button since the bus left the stop: "とまります" is lit.
    bool stopRequested = false;
    // The stop-name display's text.
    QString stopName;
    // Where the route goes, as the fare folder's routes.csv names it; empty when it does not.
    QString headsign;
    // The names of the route's stops after the one shown, in order.
    QStringList stopsAfter;
    // Index 0 is a cell nothing uses; the fare cells are 1 .. Options::CellCount. They start
    // dark, as the board comes up.
    std::array<CellShow, Options::CellCount + 1> cells = everyCell({CellShow::Kind::Dark, {}});
    // The other fares of each cell, given with the cells; none while a cell shows no fare.
    std::array<CellFares, Options::CellCount + 1> otherFares{};
    // The cash fare of every ticket the route's file carries at the stop shown, ticket 1 first:
    // the fares of cells 1 .. 32 before the information digits, and those of tickets 33 and on
    // that a wide file carries. Empty while the cells are dark or lit for the lamp test.
    std::vector<int> fares;
    // Nothing when the preview is blank.
    std::optional<TicketShow> ticket;
    TapeShow tape;

    static std::array<CellShow, Options::CellCount + 1> everyCell(const CellShow& show) {
        std::array<CellShow, Options::CellCount + 1> cells;
        cells.fill(show);
        return cells;
    }
};

// The parts of the state a change touched. A text or a cell given again counts as a change:
// the stop name starts again, and a cell's value overrides one set by hand meanwhile.
enum class BusPart {
    Route = 0x01,
    Cells = 0x02,
    StopName = 0x04,
    Ticket = 0x08,
    NightFare = 0x10,
    Cleared = 0x20,
    LampTest = 0x40,
    Tape = 0x80,
    StopRequest = 0x100,
};
Q_DECLARE_FLAGS(BusParts, BusPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(BusParts)

}  // namespace drive
