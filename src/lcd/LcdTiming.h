#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace lcd {

// The fare pages turn every 5 s, the lines of other languages under the stop's name every 4 s.
inline constexpr qint64 PageMilliseconds = 5000;
inline constexpr qint64 LanguageMilliseconds = 4000;

// The page shown `elapsed` ms after the display began to show, of `pageCount`.
int PageAt(qint64 elapsed, int pageCount);
// The line of `lineCount` shown at wall time `now`.
int LineAt(const QDateTime& now, int lineCount);

// The milliseconds until the picture next changes by itself: the next page turn when there
// are several pages, the next line when there are several, and the clock's next minute.
qint64 UntilNextChange(qint64 elapsed, int pageCount, const QDateTime& now, int lineCount);

}  // namespace lcd
