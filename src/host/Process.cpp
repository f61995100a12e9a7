#include "host/Process.h"

#include <QCoreApplication>
#include <QThread>

namespace host {
namespace {

std::function<void()>& handler() {
    static std::function<void()> current;
    return current;
}

}  // namespace

void EndProcess() {
    if (handler()) {
        handler()();
        return;
    }
    // Before the event loop runs, an exit now would be forgotten by the time it starts.
    if (QThread::currentThread()->loopLevel() == 0) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        return;
    }
    QCoreApplication::exit(0);
}

void setEndProcessHandler(std::function<void()> replacement) {
    handler() = std::move(replacement);
}

}  // namespace host
