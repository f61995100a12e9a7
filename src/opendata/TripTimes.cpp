/*
 * Converts feed times between text and seconds of the service day, and finds the first time a trip
 * gives. Failure travels as NoTime rather than as an exception; FeedTimeText doesn't test for it,
 * so its callers have to.
 */
#include "opendata/TripTimes.h"

#include <QList>

namespace opendata {

namespace {

// A field of one or two digits, -1 for anything else.
int twoDigits(QByteArrayView digits) {
    if (digits.isEmpty() || digits.size() > 2)
        return -1;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

int ParseFeedTime(QByteArrayView text) {
    const QByteArrayView trimmed = text.trimmed();
    const qsizetype first = trimmed.indexOf(':');
    if (first < 0)
        return NoTime;
    const QByteArrayView rest = trimmed.sliced(first + 1);
    const qsizetype second = rest.indexOf(':');
    const int hours = twoDigits(trimmed.first(first));
    const int minutes = twoDigits(second < 0 ? rest : rest.first(second));
    const int seconds = second < 0 ? 0 : twoDigits(rest.sliced(second + 1));
    // twoDigits also accepts a single digit, so the lengths of minutes and seconds are checked
    // apart; only hours may be short. "7:05" gives 25500, "7:5" gives NoTime.
    if (hours < 0 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
        (second >= 0 && rest.sliced(second + 1).size() != 2) ||
        (second < 0 ? rest.size() : second) != 2)
        return NoTime;
    const int total = hours * 3600 + minutes * 60 + seconds;
    // "47:59:59" is 172799, the last time accepted; "48:00:00" gives NoTime.
    return total <= LatestFeedTime ? total : NoTime;
}

QString FeedTimeText(int seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int TimedTrip::FirstTime() const {
    for (const int time : Times) {
        if (time != NoTime)
            return time;
    }
    return NoTime;
}

}  // namespace opendata
