// The import's reader of GTFS Fares v2 and its fare tables, on any bytes: routes.txt, then the
// Fares v2 files in the order LegRuleFileNames gives, each ended by a NUL byte, over a fixed
// feed of one trip through four stops (the last a pole of a station), so that mutations reach
// the leg rules, products, media, categories, areas and networks rather than the stop times.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"
#include "opendata/GtfsImport.h"
#include "opendata/LegRuleFiles.h"

namespace {

opendata::FeedFiles feedOf(const QByteArray& bytes) {
    opendata::FeedFiles files = {
        {QStringLiteral("stops.txt"),
         QStringLiteral("stop_id,stop_name,parent_station\nS1,駅前,\nS2,本町,\nS3,市役所前,\n"
                        "ST,病院,\nS4,病院前,ST\n")
             .toUtf8()},
        {QStringLiteral("trips.txt"), "route_id,trip_id,direction_id\nR1,T1,0\n"},
        {QStringLiteral("stop_times.txt"),
         "trip_id,stop_id,stop_sequence\nT1,S1,1\nT1,S2,2\nT1,S3,3\nT1,S4,4\n"},
    };
    QStringList names{QStringLiteral("routes.txt")};
    names += opendata::LegRuleFileNames();
    const QList<QByteArray> parts = bytes.split('\0');
    for (qsizetype i = 0; i < parts.size() && i < names.size(); ++i)
        files[names[i]] = parts[i];
    return files;
}

void check(const opendata::FeedImport& imported) {
    for (const opendata::ImportedRoute& route : imported.Routes) {
        FUZZ_CHECK(route.CellsWithoutFare <= route.IssuedCells);
        FUZZ_CHECK(route.IcCellsWithoutFare <= route.IssuedCells);
        FUZZ_CHECK(route.IcStops.empty() || route.IcStops.size() == route.Stops.size());
        for (size_t k = 0; k < route.IcStops.size(); ++k) {
            FUZZ_CHECK(route.IcStops[k].StopName == route.Stops[k].StopName);
            FUZZ_CHECK(route.IcStops[k].TicketNumber == route.Stops[k].TicketNumber);
        }
        // The IC fare file reads back as its stops.
        std::vector<FareRecord> expected = route.IcStops;
        for (FareRecord& stop : expected)
            stop.StopName = ShiftJis::decode(ShiftJis::encode(stop.StopName));
        if (!expected.empty())
            FUZZ_CHECK(fares::ReadFareBytes(fares::EncodeFareFile(route.IcStops)).Records ==
                       expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const opendata::FeedFiles files = feedOf(FuzzBytes(data, size));
    for (const opendata::FareVersion version :
         {opendata::FareVersion::V1, opendata::FareVersion::V2}) {
        try {
            check(opendata::ImportFeed(files, false, {}, version));
        } catch (const Failure&) {
        }
    }
    return 0;
}
