#pragma once

#include <functional>

namespace host {

// Runs `handler` from the event loop when the process is asked to end by SIGTERM, SIGINT or
// SIGHUP (a logout, `kill`, Ctrl+C), so that the program can close in order. It runs once:
// later signals do not run it again. A signal while a box or dialog is shown closes it (as
// Escape would) and runs the handler after it has returned and the operation it belongs to has
// ended: a box that operation asks for meanwhile is answered unshown, as a closed one is. A
// signal during a box that the handler itself showed only closes that box, so the handler goes
// on to its end. An empty
// function gives the signals their default action again.
void OnTerminationSignal(std::function<void()> handler);

}  // namespace host
