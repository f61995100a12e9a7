// The reader of a route's times (<route>times.csv), on any bytes.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "host/Failure.h"
#include "opendata/TimesFile.h"

// Feeds arbitrary bytes to ReadTimesFile and checks that what comes back keeps the limits on
// stops, trips and times, then that writing it out and reading it again gives an equal value.
// Input the reader refuses with a Failure is a normal outcome here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    try {
        const opendata::RouteTimes times = opendata::ReadTimesFile(bytes);
        FUZZ_CHECK(times.Stops.size() >= 2 && times.Stops.size() <= opendata::MaxTimesStops);
        // A loose upper bound: a CR LF pair counts twice, and the 1 covers a last line without an
        // end.
        FUZZ_CHECK(times.Trips.size() <= size_t(bytes.count('\n') + bytes.count('\r') + 1));
        for (const opendata::TimedTrip& trip : times.Trips) {
            FUZZ_CHECK(trip.Times.size() == size_t(times.Stops.size()));
            FUZZ_CHECK(trip.FirstTime() != opendata::NoTime);
            for (const int time : trip.Times)
                FUZZ_CHECK(time == opendata::NoTime ||
                           (time >= 0 && time <= opendata::LatestFeedTime));
        }
        // What it read, written again, reads back the same.
        FUZZ_CHECK(opendata::ReadTimesFile(opendata::WriteTimesFile(times)) == times);
    } catch (const Failure& failure) {
        // A refusal must carry a reason.
        FUZZ_CHECK(!failure.description().isEmpty());
    }
    return 0;
}
