#pragma once

#include <thread>

namespace host {

// Reads the system's font configuration on a thread of its own while the application connects
// to the display: the first text a window lays out would otherwise wait for it (some 90 files
// and their caches). Made before the QApplication; ends with the scope it is made in.
class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

  private:
    std::jthread m_thread;
};

}  // namespace host
