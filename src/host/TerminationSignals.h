#pragma once

#include <functional>

namespace host {

// Runs `handler` from the event loop when the process is asked to end by SIGTERM, SIGINT or
// SIGHUP (a logout, `kill`, Ctrl+C), so that the program can close in order. An empty
// function gives the signals their default action again.
void OnTerminationSignal(std::function<void()> handler);

}  // namespace host
