/*
 * Imports a GTFS-JP feed, a zip file or a folder, into a folder of fare, announcement and times
 * files with a calendar and a route list. RunGtfsImport parses the options, reads the route list
 * of the last import, builds every file in memory, refuses unusable fares and only then touches
 * the output folder. A feed that cannot be read or is refused therefore leaves that folder
 * unchanged. A write that fails later ends the run at once, with the files written before it left
 * in place. The summary goes to `out` after the last write.
 */
#include "faretool/GtfsTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <map>

#include "announce/AnnouncementFileWriter.h"
#include "fares/FareFileWriter.h"
#include "faretool/FareTool.h"
#include "faretool/GtfsFares.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "opendata/CalendarFile.h"
#include "opendata/FeedArchive.h"
#include "opendata/FeedFolder.h"
#include "opendata/FeedTimetable.h"
#include "opendata/GtfsImport.h"
#include "opendata/RouteList.h"
#include "opendata/TimesFile.h"
#include "opendata/TranslatedAnnouncements.h"

namespace opendata {

namespace {

const QString Usage = QStringLiteral(
    "usage: faretool gtfs FEED --out DIR [--english | --languages ja,en,zh,ko]\n"
    "                                 [--allow-missing-fares] [--fares v1|v2] [--wide]\n"
    "                                 import a GTFS-JP feed (zip file or folder); --english adds\n"
    "                                 an English sentence to every announcement, --languages a\n"
    "                                 sentence in each language asked (UTF-8 tapes with zh or\n"
    "                                 ko); a route without any fare is refused unless\n"
    "                                 --allow-missing-fares; --fares v2 takes the cash fares of\n"
    "                                 a feed of both fare versions from fare_leg_rules.txt;\n"
    "                                 --wide writes a run of up to 150 fare zones whole into one\n"
    "                                 file\n");

// A folder is read as it stands; anything else must be a regular file and is opened as a zip
// archive. Faults come out as Failure, which RunGtfsImport catches around this call.
std::unique_ptr<FeedSource> openFeed(const QString& path) {
    if (QFileInfo(path).isDir())
        return std::make_unique<FeedFolder>(path);
    std::unique_ptr<QFile> file;
    try {
        file = host::OpenRegularFile(path);
    } catch (const Failure&) {
        // Thrown anew so that the message carries the path and the reason. The code is
        // FileNotFound even if the file exists but cannot be read; the caller tells the two apart.
        throw Failure(Failure::FileNotFound,
                      QStringLiteral("cannot read %1: %2").arg(path, host::WhyNotRead(path)));
    }
    // The size is checked before the archive is opened, so an oversized file is refused without
    // parsing it.
    if (file->size() > 4 * MaxFeedFileBytes)
        throw Failure(Failure::Overflow, QStringLiteral("%1 is larger than %2 bytes")
                                             .arg(path, QString::number(4 * MaxFeedFileBytes)));
    // The file object is destroyed on return, so the feed source handed out cannot go on reading
    // through it.
    return FeedArchive::OpenFile(*file);
}

// The routes whose cells a rider meets lack fares, one line each, once for each route number.
struct FareGaps {
    QStringList lines;
    int routesWithoutFares = 0;
};

FareGaps fareGaps(const FeedImport& imported) {
    FareGaps gaps;
    // This line concerns the whole feed and does not add to routesWithoutFares, so by itself it
    // does not stop the import.
    if (imported.FaresWithoutRules)
        gaps.lines.push_back(
            QStringLiteral("fare_attributes.txt gives fares, but there is no fare rule to say "
                           "where they apply\n"));
    int lastNumber = -1;
    for (const ImportedRoute& route : imported.Routes) {
        // Rows that share a number share their files, so one line is enough. Only the last number
        // reported is compared, so such rows must stand together.
        if (route.Number == lastNumber || route.CellsWithoutFare == 0)
            continue;
        lastNumber = route.Number;
        // With 10 cells issued, 10 without a fare count the route as having none and add "no fare
        // at all"; 3 without a fare only give a line.
        const bool none = route.CellsWithoutFare == route.IssuedCells;
        gaps.routesWithoutFares += none ? 1 : 0;
        gaps.lines.push_back(QStringLiteral("route %1 (%2 %3 - %4): %5 of %6 fare cells have no "
                                            "fare and show -1%7\n")
                                 .arg(QString::number(route.Number), route.PatternName(),
                                      route.Stops.front().StopName, route.Stops.back().StopName,
                                      QString::number(route.CellsWithoutFare),
                                      QString::number(route.IssuedCells),
                                      none ? QStringLiteral(": no fare at all") : QString()));
    }
    return gaps;
}

// Replaces a file of the same name only at commit(), so a failed write leaves the last import's
// file whole.
bool writeFile(const QDir& dir, const QString& name, const QByteArray& bytes, QTextStream& err) {
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << "cannot write " << file.fileName() << ": " << file.errorString() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int RunGtfsImport(const QStringList& givenArguments, QTextStream& out, QTextStream& err) {
    // Options are taken out of this copy wherever they stand, until only FEED, --out and DIR
    // remain. `feed.zip --wide --out d --fares v2` shrinks to `feed.zip --out d`.
    QStringList arguments = givenArguments;
    bool english = arguments.removeAll(QStringLiteral("--english")) > 0;
    const bool allowMissingFares = arguments.removeAll(QStringLiteral("--allow-missing-fares")) > 0;
    QStringList languages;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--languages"));
        at >= 0 && at + 1 < arguments.size() && !english) {
        try {
            languages = ImportLanguages(arguments[at + 1]);
        } catch (const Failure& failure) {
            err << failure.description() << "\n" << Usage;
            return FareTool::UsageOrAccess;
        }
        // ImportFeed takes English as a separate flag, so the flag must follow the list of
        // languages.
        english = languages.contains(QStringLiteral("en"));
        arguments.remove(at, 2);
    }
    const int ticketLimit =
        arguments.removeAll(QStringLiteral("--wide")) > 0 ? MaxWideTicketNumbers : MaxTicketNumbers;
    const std::optional<FareVersion> fareVersion = TakeFareVersion(arguments);
    // This count also catches unknown options: nothing has removed them, so they make the list too
    // long.
    if (!fareVersion || arguments.size() != 3 || arguments[1] != QStringLiteral("--out")) {
        err << Usage;
        return FareTool::UsageOrAccess;
    }
    const QString& feedPath = arguments[0];
    const QDir dir(arguments[2]);
    // The route table of the last import into the folder: its runs keep their numbers.
    std::vector<ListedRoute> listed;
    const QString listPath = dir.filePath(QStringLiteral("routes.csv"));
    // Without a list, as in a first import into the folder, `listed` stays empty and no earlier
    // numbers are kept.
    if (QFileInfo::exists(listPath)) {
        QFile file(listPath);
        // The kind of file is tested before open(), since opening a pipe could block.
        const QString fault = !QFileInfo(listPath).isFile() ? QStringLiteral("not a regular file")
                              : !file.open(QIODevice::ReadOnly) ? file.errorString()
                                                                : QString();
        if (!fault.isEmpty()) {
            err << "cannot read " << listPath << ": " << fault << "\n";
            return FareTool::UsageOrAccess;
        }
        try {
            // One byte beyond the limit is read, so a list that is too large can be told from one
            // that just fits.
            listed = ReadListedRoutes(file.read(RouteListSizeLimit + 1));
        } catch (const Failure& failure) {
            // Going on would number the routes without regard to the last import and overwrite the
            // list, so the user must move it away to choose that.
            err << listPath << ": " << failure.description()
                << "\nthe route numbers of the last import cannot be kept: move the file away to "
                   "number the routes afresh\n";
            return FareTool::BadData;
        }
    }
    FeedImport imported;
    // The files of each route number, written once however many patterns share them.
    std::map<int, std::pair<QByteArray, QByteArray>> images;
    std::map<int, QByteArray> icImages;
    StopsWithoutLanguage withoutLanguage;
    // <route>times.csv of each route number, and the services' dates.
    std::map<int, QByteArray> timesFiles;
    QByteArray calendarFile;
    // Everything that reads the feed or encodes its data happens in this block, before the first
    // write, so a Failure here leaves the output folder alone.
    try {
        const std::unique_ptr<FeedSource> source = openFeed(feedPath);
        const Feed feed = ParseFeedWithFares(*source, *fareVersion);
        imported = ImportFeed(feed, english, listed, ticketLimit);
        // A single language, or no --languages at all, needs no translations, and withoutLanguage
        // stays empty.
        if (languages.size() > 1)
            withoutLanguage =
                AddLanguages(imported, feed, ReadFeedTranslations(*source, languages), languages);
        const FeedTimetable timetable = ReadFeedTimetable(*source, feed);
        for (const auto& [route, times] : TimesOfRoutes(feed, timetable, imported.Routes))
            timesFiles[route] = WriteTimesFile(times);
        calendarFile = WriteCalendarFile(timetable.Days);
        // Chosen once for the whole import, so all its announcement files have the same encoding.
        // Both functions must keep the same signature for this choice to compile.
        const auto tape = NeedsUtf8Tapes(languages) ? &announce::EncodeAnnouncementCsv
                                                    : &announce::EncodeAnnouncementFile;
        for (const ImportedRoute& route : imported.Routes) {
            // The first row of a number supplies the fare and announcement files; later rows with
            // that number add nothing.
            if (!images.count(route.Number))
                images[route.Number] = {fares::EncodeFareFile(route.Stops),
                                        tape(route.Announcements)};
            // Looked up apart from the cash fares: a route without IC stops gets no entry here,
            // and that absence later decides whether an old IC file is removed.
            if (!route.IcStops.empty() && !icImages.count(route.Number))
                icImages[route.Number] = fares::EncodeFareFile(route.IcStops);
        }
    } catch (const Failure& failure) {
        err << feedPath << ": " << failure.description() << "\n";
        // Only a feed path that does not exist counts as wrong use. A feed that exists but cannot
        // be opened, or lacks something inside, gives BadData.
        return failure.code() == Failure::FileNotFound && !QFileInfo::exists(feedPath)
                   ? FareTool::UsageOrAccess
                   : FareTool::BadData;
    }
    if (imported.Routes.empty()) {
        err << feedPath << ": no trip of the feed makes a route of two stops or more\n";
        return FareTool::BadData;
    }
    const QString fareRefusal = FareRefusal(imported);
    // With --allow-missing-fares the import goes on, and the same text is printed in the summary
    // instead.
    if (!fareRefusal.isEmpty() && !allowMissingFares) {
        err << feedPath << ": " << fareRefusal
            << "; nothing is written (--allow-missing-fares writes -1 where there is no fare)\n";
        return FareTool::BadData;
    }
    const FareGaps gaps = fareGaps(imported);
    // Only routes without a single fare stop the import. A route that lacks some of its fares is
    // written with -1 in those cells and listed in the summary.
    if (gaps.routesWithoutFares > 0 && !allowMissingFares) {
        err << feedPath << ": " << gaps.routesWithoutFares
            << " routes have no fare at all; nothing is written (--allow-missing-fares writes "
               "them with -1 for every fare)\n";
        err << gaps.lines.join(QString());
        return FareTool::BadData;
    }

    // The first change on disk. mkpath also makes missing parent folders and succeeds if the
    // folder is already there.
    if (!QDir().mkpath(dir.path())) {
        err << "cannot make the folder " << dir.path() << "\n";
        return FareTool::UsageOrAccess;
    }
    for (const auto& [route, files] : images) {
        const QString number = QString::number(route);
        // The || stops at the first file that fails, and writeFile has then already said why. For
        // a route without times, timesFiles[route] makes an empty entry, so an empty file replaces
        // an older one.
        if (!writeFile(dir, number + QStringLiteral(".hy3"), files.first, err) ||
            !writeFile(dir, number + QStringLiteral("tp.csv"), files.second, err) ||
            !writeFile(dir, number + QStringLiteral("times.csv"), timesFiles[route], err))
            return FareTool::UsageOrAccess;
    }
    // An IC fare file of the last import beside a route without IC fares now would be set with
    // it: it goes.
    int staleIcFiles = 0;
    for (const auto& [route, files] : images) {
        const QString name = QString::number(route) + QStringLiteral("ic.hy3");
        // count() is asked before icImages[route], because operator[] would add an empty entry for
        // a route without IC fares.
        if (icImages.count(route)) {
            if (!writeFile(dir, name, icImages[route], err))
                return FareTool::UsageOrAccess;
        } else if (QFileInfo::exists(dir.filePath(name))) {
            if (!QFile::remove(dir.filePath(name))) {
                err << "cannot remove " << dir.filePath(name) << "\n";
                return FareTool::UsageOrAccess;
            }
            ++staleIcFiles;
        }
    }
    if (!writeFile(dir, QStringLiteral("calendar.csv"), calendarFile, err))
        return FareTool::UsageOrAccess;
    const QString table = WriteRouteList(imported.Routes);
    // The route list is written last: if an earlier write fails, the old list is still there for
    // the next import to take its numbers from.
    if (!writeFile(dir, QStringLiteral("routes.csv"), table.toUtf8(), err))
        return FareTool::UsageOrAccess;

    out << table;
    out << "wrote " << images.size() << " routes to " << dir.path() << "\n";
    // `images` has one entry for each number and Routes one for each row, so 12 rows with 9
    // numbers leave 3 that share files.
    if (imported.Routes.size() > images.size())
        out << imported.Routes.size() - images.size()
            << " rows share the files of another row: see shared_with\n";
    int severalFareCells = 0;
    int ownZoneCells = 0;
    for (const ImportedRoute& route : imported.Routes) {
        // Added up over all rows, including those that share a number, unlike the fare gaps, which
        // take each number once.
        severalFareCells += route.SeveralFareCells;
        ownZoneCells += route.OwnZoneCells;
    }
    if (severalFareCells > 0)
        out << severalFareCells
            << " fare cells had more than one price: each took the rule naming most of route, "
               "origin and destination, the first in the feed among equals\n";
    if (ownZoneCells > 0)
        out << ownZoneCells
            << " fare cells from a zone to itself had no fare: each shows the lowest fare from "
               "the zone to a later stop\n";
    // Reached with gaps only if they are partial or --allow-missing-fares was given; the same
    // lines go to `err` when the import is refused.
    out << gaps.lines.join(QString());
    if (!fareRefusal.isEmpty())
        out << fareRefusal << "\n";
    out << FareSummary(imported);
    if (staleIcFiles > 0)
        out << "removed " << staleIcFiles
            << " IC fare files of the last import: their routes have no IC fares now\n";
    if (imported.StopsWithoutEnglish > 0)
        out << imported.StopsWithoutEnglish
            << " stops have no English name nor a reading in kana: their announcements have no "
               "English sentence\n";
    for (const auto& [language, stops] : withoutLanguage)
        out << stops << " stops have no name in " << language
            << " in translations.txt: their announcements have no sentence in " << language << "\n";
    for (const QString& name : imported.EmptyFiles)
        out << name << " is empty: read as if the feed had none\n";
    for (const ListedRoute& row : imported.Vanished) {
        out << "route " << row.Number << " of the last import (" << row.RouteId << " "
            << row.FirstStop << " - " << row.LastStop << ") is no longer in the feed"
            << (images.count(row.Number) ? "\n" : ": no other route took its number\n");
    }
    if (imported.SkippedPatterns > 0)
        out << "skipped " << imported.SkippedPatterns << " trip patterns of a single stop\n";
    if (!imported.RoutesWithoutTrips.isEmpty())
        out << "dropped routes without trips: " << imported.RoutesWithoutTrips.join(u", ") << "\n";
    if (!imported.RoutesOfOneStop.isEmpty())
        out << "dropped routes whose trips make a single stop: "
            << imported.RoutesOfOneStop.join(u", ") << "\n";
    return FareTool::Success;
}

}  // namespace opendata
