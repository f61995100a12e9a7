#pragma once

#include "host/Clock.h"

// A wall clock that shows what the test sets, so a test can cross midnight at once.
class FakeClock final : public host::Clock {
  public:
    FakeClock() { host::setClock(this); }
    ~FakeClock() override { host::setClock(nullptr); }

    QDateTime now() const override { return time; }

    QDateTime time{QDate(2026, 12, 20), QTime(10, 0)};
};
