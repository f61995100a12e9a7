#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace passenger {

// What the board shows, as the passenger display repeats it.
struct PassengerState {
    // One lit fare cell: the ticket number over it and the fare it lights.
    struct Fare {
        QString ticket;
        QString fare;
        bool operator==(const Fare&) const = default;
    };

    // The route number as the board's route set names it; empty before the first route set.
    QString route;
    // The stop-name display's text.
    QString stop;
    // The late-night switch "深夜料金".
    bool nightFare = false;
    // "表示消去": the board is blank.
    bool cleared = false;
    // The cells that light a fare, in cell order; cells left dark are not listed.
    std::vector<Fare> fares;

    bool operator==(const PassengerState&) const = default;
};

// The one message the page reads, compact UTF-8 JSON:
// {"route":…,"stop":…,"nightFare":…,"cleared":…,"fares":[{"ticket":…,"fare":…},…]}.
// A cleared board sends no route, stop or fares.
QByteArray StateJson(const PassengerState& state);

}  // namespace passenger
