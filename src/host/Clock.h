#pragma once

#include <QDateTime>

// The wall clock goes through here, so that tests can set the date and cross midnight.
namespace host {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

Clock& clock();
// Tests install their own; nullptr restores the system clock.
void setClock(Clock* clock);

inline QDateTime currentDateTime() {
    return clock().now();
}

}  // namespace host
