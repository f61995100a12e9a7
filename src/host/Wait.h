#pragma once

#include <QtGlobal>

// Blocking waits and the monotonic clock go through here, so that tests never sleep.
namespace host {

class WaitService {
  public:
    virtual ~WaitService() = default;
    // Blocks the calling thread; no window events run meanwhile.
    virtual void sleep(int milliseconds) = 0;
    // Milliseconds on a monotonic clock.
    virtual qint64 now() const = 0;
};

WaitService& waits();
// Tests install their own; nullptr restores the real one.
void setWaitService(WaitService* service);

inline void sleepMs(int milliseconds) {
    waits().sleep(milliseconds);
}
inline qint64 nowMs() {
    return waits().now();
}

}  // namespace host
