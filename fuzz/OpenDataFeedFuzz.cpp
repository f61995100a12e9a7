// The open-data feed import, on any bytes: a zip archive when they start as one, else the
// feed's text files one after another, each ended by a NUL byte, in the order FeedFileNames
// gives (so mutations reach the tables' parsers without breaking an archive's checksums).
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "InputLimits.h"
#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"
#include "opendata/FeedArchive.h"
#include "opendata/GtfsImport.h"

namespace {

using FuzzInputs::FeedFileBytes;

opendata::FeedFiles splitFiles(const QByteArray& bytes) {
    opendata::FeedFiles files;
    const QList<QByteArray> parts = bytes.split('\0');
    const QStringList& names = opendata::FeedFileNames();
    for (qsizetype i = 0; i < parts.size() && i < names.size(); ++i)
        files[names[i]] = parts[i];
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    // Inputs of an odd length are imported wide, up to 150 tickets a route, the others as the
    // board takes them.
    const int ticketLimit =
        size % 2 == 1 ? opendata::MaxWideTicketNumbers : opendata::MaxTicketNumbers;
    opendata::FeedImport imported;
    try {
        const opendata::FeedFiles files = bytes.startsWith("PK")
                                              ? opendata::ReadFeedArchive(bytes, FeedFileBytes)
                                              : splitFiles(bytes);
        for (const auto& [name, contents] : files)
            FUZZ_CHECK(contents.size() <= FeedFileBytes);
        imported = opendata::ImportFeed(files, false, {}, ticketLimit);
    } catch (const Failure&) {
        return 0;
    }
    for (const opendata::ImportedRoute& route : imported.Routes) {
        FUZZ_CHECK(route.Part >= 1 && route.Part <= route.PartCount);
        FUZZ_CHECK(route.TicketCount >= 1 && route.TicketCount <= ticketLimit);
        FUZZ_CHECK(route.Stops.size() >= 2 && route.Stops.size() <= 301);
        FUZZ_CHECK(route.CellsWithoutFare <= route.IssuedCells);
        FUZZ_CHECK(route.MissingFarePairs <= route.CellsWithoutFare);
        // The fare file made from the route reads back as its stops.
        std::vector<FareRecord> expected = route.Stops;
        for (FareRecord& stop : expected)
            stop.StopName = ShiftJis::decode(ShiftJis::encode(stop.StopName));
        FUZZ_CHECK(fares::ReadFareBytes(fares::EncodeFareFile(route.Stops)).Records == expected);
    }
    return 0;
}
