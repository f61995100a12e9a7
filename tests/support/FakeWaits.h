#pragma once

#include <functional>
#include <vector>

#include "host/Wait.h"

// A clock that only moves when told to, or by the waits it is asked for, which return at once.
class FakeWaits final : public host::WaitService {
  public:
    FakeWaits() { host::setWaitService(this); }
    ~FakeWaits() override { host::setWaitService(nullptr); }

    void sleep(int milliseconds) override {
        sleeps.push_back(milliseconds);
        if (milliseconds > 0)
            time += milliseconds;
        if (onSleep)
            onSleep(milliseconds);
    }
    qint64 now() const override { return time; }
    void advance(qint64 milliseconds) { time += milliseconds; }

    std::vector<int> sleeps;
    qint64 time = 0;
    std::function<void(int)> onSleep;
};
