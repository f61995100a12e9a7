#pragma once

#include <functional>
#include <memory>

#include "passenger/DisplayServer.h"
#include "passenger/ServeChoice.h"

namespace passenger {

// What the passenger module exports: one C function, named below, returning its table of
// factories. Both sides are built together from these headers.
struct PassengerModuleTable {
    // Starts serving as `choice` says; `changed` is called whenever a page opens or closes
    // and whenever the page's address changes with the machine's, and `stopRequested` whenever
    // a page's press of the stop button is taken, until the server is destroyed.
    std::unique_ptr<DisplayServer> (*Serve)(const ServeChoice& choice,
                                            std::function<void()> changed,
                                            std::function<void()> stopRequested);
};
using PassengerModuleEntry = const PassengerModuleTable* (*)();
inline constexpr char PassengerModuleEntryName[] = "fareboard_passenger_module";

}  // namespace passenger
