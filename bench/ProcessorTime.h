#pragma once

#include <sys/resource.h>

#include <QEvent>
#include <QObject>

// What the benchmarks of a share of a core measure with: the processor time the process has
// used so far, and the paints a window (or its parts) received.
namespace bench {

struct ProcessorTime {
    double user = 0;
    double system = 0;
    double total() const { return user + system; }
    ProcessorTime operator-(const ProcessorTime& earlier) const {
        return {user - earlier.user, system - earlier.system};
    }
};

inline ProcessorTime ProcessorTimeSoFar() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// Counts the paint events of the objects it is installed on.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
    int paints = 0;
};

}  // namespace bench
