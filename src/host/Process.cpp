#include "host/Process.h"

#include <QCoreApplication>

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
    QCoreApplication::exit(0);
}

void setEndProcessHandler(std::function<void()> replacement) {
    handler() = std::move(replacement);
}

}  // namespace host
