/*
 * Hands out the current clock through a replaceable pointer that is not owned, so an installed
 * clock must outlive its use.
 */
#include "host/Clock.h"

namespace host {
namespace {

class SystemClock final : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

SystemClock systemClock;
Clock* current = &systemClock;

}  // namespace

Clock& clock() {
    return *current;
}

void setClock(Clock* clock) {
    current = clock ? clock : &systemClock;
}

}  // namespace host
