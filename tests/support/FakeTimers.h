#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "FakeClock.h"
#include "host/Timers.h"

// Timers that fire only when the test moves `clock` on: each fires at its own moment, the
// clock standing at it, in the order of their moments (of equal ones, the first started).
class FakeTimers final : public host::TimerService {
  public:
    explicit FakeTimers(FakeClock& clock) : m_clock(clock) { host::setTimerService(this); }
    ~FakeTimers() override { host::setTimerService(nullptr); }

    quint64 start(qint64 milliseconds, std::function<void()> action) override {
        m_pending.push_back({m_clock.time.addMSecs(std::max<qint64>(milliseconds, 0)), ++m_last,
                             std::move(action)});
        return m_last;
    }
    void cancel(quint64 id) override {
        std::erase_if(m_pending, [id](const Pending& pending) { return pending.id == id; });
    }

    // Moves the clock on to `until`, firing every timer due by then, also those started
    // meanwhile.
    void advanceTo(const QDateTime& until) {
        for (;;) {
            const auto next = std::min_element(
                m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) {
                    return std::pair(a.due, a.id) < std::pair(b.due, b.id);
                });
            if (next == m_pending.end() || next->due > until)
                break;
            Pending due = std::move(*next);
            m_pending.erase(next);
            m_clock.time = std::max(m_clock.time, due.due);
            due.action();
        }
        m_clock.time = std::max(m_clock.time, until);
    }
    void advance(qint64 milliseconds) { advanceTo(m_clock.time.addMSecs(milliseconds)); }
    size_t pending() const { return m_pending.size(); }

  private:
    struct Pending {
        QDateTime due;
        quint64 id;
        std::function<void()> action;
    };
    FakeClock& m_clock;
    std::vector<Pending> m_pending;
    quint64 m_last = 0;
};
