/*
 * Routes blocking waits and clock readings through a replaceable service, which is the real one by
 * default.
 */
#include "host/Wait.h"

#include <QElapsedTimer>
#include <QThread>

namespace host {
namespace {

class RealWaits final : public WaitService {
  public:
    RealWaits() { m_clock.start(); }
    void sleep(int milliseconds) override {
        // Zero or less only yields the thread: cast to unsigned long, -1 would become an enormous
        // wait.
        if (milliseconds > 0)
            QThread::msleep(static_cast<unsigned long>(milliseconds));
        else
            QThread::yieldCurrentThread();
    }
    qint64 now() const override { return m_clock.elapsed(); }

  private:
    QElapsedTimer m_clock;
};

RealWaits realWaits;
WaitService* current = &realWaits;

}  // namespace

WaitService& waits() {
    return *current;
}

void setWaitService(WaitService* service) {
    current = service ? service : &realWaits;
}

}  // namespace host
