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
#include "opendata/CalendarFile.h"
#include "opendata/FeedArchive.h"
#include "opendata/FeedTimetable.h"
#include "opendata/GtfsImport.h"
#include "opendata/TimesFile.h"
#include "opendata/TranslatedAnnouncements.h"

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
    opendata::FeedFiles files;
    try {
        files = bytes.startsWith("PK") ? opendata::ReadFeedArchive(bytes, FeedFileBytes)
                                       : splitFiles(bytes);
        for (const auto& [name, contents] : files)
            FUZZ_CHECK(contents.size() <= FeedFileBytes);
        // Every language, so the translations are read and added to the announcements too.
        const opendata::HeldFeedFiles source(files);
        const opendata::Feed feed = opendata::ParseFeedWithFares(source);
        imported = opendata::ImportFeed(feed, true, {}, ticketLimit);
        const QStringList languages = {u"ja"_qs, u"en"_qs, u"zh"_qs, u"ko"_qs};
        opendata::AddLanguages(imported, feed, opendata::ReadFeedTranslations(source, languages),
                               languages);
    } catch (const Failure&) {
        return 0;
    }
    // The timetable of the routes: every trip has a time for each stop of its route, and the
    // files written read back as what was written.
    opendata::FeedTimetable timetable;
    std::map<int, opendata::RouteTimes> routeTimes;
    try {
        const opendata::HeldFeedFiles source(files);
        const opendata::Feed feed = opendata::ParseFeed(source);
        timetable = opendata::ReadFeedTimetable(source, feed);
        routeTimes = opendata::TimesOfRoutes(feed, timetable, imported.Routes);
    } catch (const Failure& failure) {
        FUZZ_CHECK(!failure.description().isEmpty());
    }
    FUZZ_CHECK(qsizetype(timetable.Days.size()) <= opendata::MaxCalendarDays);
    for (const auto& [number, times] : routeTimes) {
        for (const opendata::TimedTrip& trip : times.Trips) {
            FUZZ_CHECK(trip.Times.size() == size_t(times.Stops.size()));
            FUZZ_CHECK(trip.FirstTime() != opendata::NoTime);
        }
        if (times.Trips.size() <= size_t(opendata::MaxTimesTrips))
            FUZZ_CHECK(opendata::ReadTimesFile(opendata::WriteTimesFile(times)) == times);
    }
    size_t daysRead = 0;
    for (const auto& [date, services] :
         opendata::ReadCalendarFile(opendata::WriteCalendarFile(timetable.Days)))
        daysRead += size_t(services.size());
    FUZZ_CHECK(daysRead == timetable.Days.size());
    for (const opendata::ImportedRoute& route : imported.Routes) {
        FUZZ_CHECK(route.Part >= 1 && route.Part <= route.PartCount);
        FUZZ_CHECK(route.TicketCount >= 1 && route.TicketCount <= ticketLimit);
        FUZZ_CHECK(route.Stops.size() >= 2 && route.Stops.size() <= 301);
        FUZZ_CHECK(route.CellsWithoutFare <= route.IssuedCells);
        FUZZ_CHECK(route.MissingFarePairs <= route.CellsWithoutFare);
        FUZZ_CHECK(route.AnnouncedStops.size() == route.Announcements.size());
        FUZZ_CHECK(route.Translated.size() == 3);
        // The fare file made from the route reads back as its stops.
        std::vector<FareRecord> expected = route.Stops;
        for (FareRecord& stop : expected)
            stop.StopName = ShiftJis::decode(ShiftJis::encode(stop.StopName));
        FUZZ_CHECK(fares::ReadFareBytes(fares::EncodeFareFile(route.Stops)).Records == expected);
    }
    return 0;
}
