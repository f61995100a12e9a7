/*
 * Gives the time of day from an installed function, or from the system clock while none is set.
 */
#include "host/WallClock.h"

namespace host {
namespace {

std::function<QTime()>& source() {
    static std::function<QTime()> current;
    return current;
}

}  // namespace

QTime currentTime() {
    return source() ? source()() : QTime::currentTime();
}

void setTimeSource(std::function<QTime()> replacement) {
    source() = std::move(replacement);
}

}  // namespace host
