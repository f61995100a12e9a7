#include "host/Timers.h"

#include <QTimer>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace host {
namespace {

// Precise timers: a timetable's steps must come within milliseconds of their moment, where
// Qt's coarse timers may be off by 5 % of their interval.
class EventLoopTimers final : public TimerService {
  public:
    quint64 start(qint64 milliseconds, std::function<void()> action) override {
        const quint64 id = ++m_last;
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id, action = std::move(action)] {
            const auto found = m_timers.find(id);
            if (found == m_timers.end())
                return;
            // Deleted once the call is over: the timer is still sending its signal.
            found->second.release()->deleteLater();
            m_timers.erase(found);
            action();
        });
        timer->start(int(std::clamp<qint64>(milliseconds, 0, std::numeric_limits<int>::max())));
        m_timers.emplace(id, std::move(timer));
        return id;
    }
    void cancel(quint64 id) override { m_timers.erase(id); }

  private:
    quint64 m_last = 0;
    std::map<quint64, std::unique_ptr<QTimer>> m_timers;
};

EventLoopTimers* realTimers() {
    // Made on first use, from the thread of the event loop, and never ended: timers may be
    // cancelled up to the end of the program.
    static EventLoopTimers* const timers = new EventLoopTimers;
    return timers;
}

TimerService* current = nullptr;

}  // namespace

TimerService& timers() {
    return current ? *current : *realTimers();
}

void setTimerService(TimerService* service) {
    current = service;
}

}  // namespace host
