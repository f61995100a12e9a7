/*
 * Prepares a trip for the run and judges whether the bus can start it. TripOf() fills the gaps in
 * the times, so that a trip with at least one time has one for every stop, in an order that never
 * goes back. TripRefusal() compares the trip with the route and the fare table and returns the
 * first reason against it.
 */
#include "drive/TimetableTrip.h"

#include <algorithm>

#include "drive/BusState.h"
#include "fares/FareTable.h"

namespace drive {

TimetableTrip TripOf(const opendata::RouteTimes& times, const opendata::TimedTrip& trip,
                     QDate day) {
    TimetableTrip run{trip.TripId, trip.Headsign, day, times.Stops, trip.Times};
    // A list shorter than the stops is filled up with NoTime, a longer one cut.
    run.Times.resize(size_t(run.Stops.size()), opendata::NoTime);
    std::vector<size_t> timed;
    for (size_t k = 0; k < run.Times.size(); ++k) {
        if (run.Times[k] != opendata::NoTime)
            timed.push_back(k);
    }
    if (timed.empty())
        return run;
    std::fill(run.Times.begin(), run.Times.begin() + qsizetype(timed.front()),
              run.Times[timed.front()]);
    std::fill(run.Times.begin() + qsizetype(timed.back()), run.Times.end(),
              run.Times[timed.back()]);
    // Times of 600, none, none, 700 become 600, 633, 666, 700, fractions dropped.
    for (size_t i = 1; i < timed.size(); ++i) {
        const size_t from = timed[i - 1];
        const size_t to = timed[i];
        for (size_t k = from + 1; k < to; ++k)
            run.Times[k] = run.Times[from] + int(qint64(run.Times[to] - run.Times[from]) *
                                                 qint64(k - from) / qint64(to - from));
    }
    // Comes last, because times filled in between a pair that goes back go back too.
    for (size_t k = 1; k < run.Times.size(); ++k)
        run.Times[k] = std::max(run.Times[k], run.Times[k - 1]);
    return run;
}

QString TripRefusal(const TimetableTrip& trip, const BusState& state, const FareTable& table) {
    if (!state.routeSet)
        return QStringLiteral("系統が設定されていません。");
    const int count = std::min<int>(state.route.StopCount, FareTable::SlotCount);
    if (trip.Stops.size() != count)
        return QStringLiteral("時刻表の停留所の数(%1)が系統の停留所の数(%2)と違います。")
            .arg(trip.Stops.size())
            .arg(count);
    for (int k = 1; k <= count; ++k) {
        const QString& listed = trip.Stops[k - 1];
        const QString& own = table.Slot(k).StopName;
        if (listed != own)
            return QStringLiteral("%1番目の停留所が違います(時刻表「%2」、系統「%3」)。")
                .arg(k)
                .arg(listed, own);
    }
    // The first time is enough to test, as TripOf() gives every stop a time or none.
    if (trip.Times.empty() || trip.Times.front() == opendata::NoTime)
        return QStringLiteral("この便には時刻がありません。");
    if (state.cleared)
        return QStringLiteral("表示消去の間は始められません。");
    if (state.route.CurrentStop != 1)
        return QStringLiteral("始発の停留所を表示してから始めてください。");
    return {};
}

}  // namespace drive
