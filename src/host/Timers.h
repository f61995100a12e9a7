#pragma once

#include <QtGlobal>
#include <functional>

// One-shot timers on the event loop go through here, so that tests run them on a clock of
// their own instead of waiting for them.
namespace host {

class TimerService {
  public:
    virtual ~TimerService() = default;
    // Calls `action` from the event loop once `milliseconds` have passed (at once for 0 or
    // less), unless it is cancelled first. Returns the timer's id, never 0.
    virtual quint64 start(qint64 milliseconds, std::function<void()> action) = 0;
    // Nothing for an id that has fired or is unknown.
    virtual void cancel(quint64 id) = 0;
};

TimerService& timers();
// Tests install their own; nullptr restores the real one.
void setTimerService(TimerService* service);

}  // namespace host
