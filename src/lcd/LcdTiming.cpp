/*
 * Derives the page, the line and the next wake from time alone, with no counter to keep: pages
 * count from the display's start, lines from the epoch.
 */
#include "lcd/LcdTiming.h"

#include <algorithm>

namespace lcd {
namespace {

// The double remainder keeps a negative time in range: -1 in a period of 5000 gives 4999, leaving
// 1. On an exact multiple the whole period is left, not 0.
qint64 untilNextTurn(qint64 time, qint64 period) {
    return period - ((time % period) + period) % period;
}

}  // namespace

int PageAt(qint64 elapsed, int pageCount) {
    if (pageCount <= 1)
        return 0;
    return static_cast<int>((std::max<qint64>(elapsed, 0) / PageMilliseconds) % pageCount);
}

int LineAt(const QDateTime& now, int lineCount) {
    if (lineCount <= 1)
        return 0;
    const qint64 ms = now.toMSecsSinceEpoch();
    return static_cast<int>(((ms / LanguageMilliseconds) % lineCount + lineCount) % lineCount);
}

qint64 UntilNextChange(qint64 elapsed, int pageCount, const QDateTime& now, int lineCount) {
    const qint64 wall = now.toMSecsSinceEpoch();
    qint64 until = untilNextTurn(wall, 60 * 1000);
    if (pageCount > 1)
        until = std::min(until, untilNextTurn(elapsed, PageMilliseconds));
    if (lineCount > 1)
        until = std::min(until, untilNextTurn(wall, LanguageMilliseconds));
    return until;
}

}  // namespace lcd
