#pragma once

#include <functional>

namespace host {

// Ends the program at once. Tests replace the ending with their own; an empty function
// restores the real one.
void EndProcess();
void setEndProcessHandler(std::function<void()> handler);

}  // namespace host
