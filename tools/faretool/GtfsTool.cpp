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
#include "host/Failure.h"
#include "host/Files.h"
#include "opendata/FeedArchive.h"
#include "opendata/FeedFolder.h"
#include "opendata/GtfsImport.h"
#include "opendata/RouteList.h"

namespace opendata {

namespace {

const QString Usage = QStringLiteral(
    "usage: faretool gtfs FEED --out DIR [--english] [--allow-missing-fares] [--wide]\n"
    "                                 import a GTFS-JP feed (zip file or folder); --english adds\n"
    "                                 an English sentence to every announcement; a route without\n"
    "                                 any fare is refused unless --allow-missing-fares; --wide\n"
    "                                 writes a run of up to 150 fare zones whole into one file\n");

std::unique_ptr<FeedSource> openFeed(const QString& path) {
    if (QFileInfo(path).isDir())
        return std::make_unique<FeedFolder>(path);
    std::unique_ptr<QFile> file;
    try {
        file = host::OpenRegularFile(path);
    } catch (const Failure&) {
        throw Failure(Failure::FileNotFound,
                      QStringLiteral("cannot read %1: %2").arg(path, host::WhyNotRead(path)));
    }
    if (file->size() > 4 * MaxFeedFileBytes)
        throw Failure(Failure::Overflow, QStringLiteral("%1 is larger than %2 bytes")
                                             .arg(path, QString::number(4 * MaxFeedFileBytes)));
    return FeedArchive::OpenFile(*file);
}

// The routes whose cells a rider meets lack fares, one line each, once for each route number.
struct FareGaps {
    QStringList lines;
    int routesWithoutFares = 0;
};

FareGaps fareGaps(const FeedImport& imported) {
    FareGaps gaps;
    if (imported.FaresWithoutRules)
        gaps.lines.push_back(
            QStringLiteral("fare_attributes.txt gives fares, but there is no fare rule to say "
                           "where they apply\n"));
    int lastNumber = -1;
    for (const ImportedRoute& route : imported.Routes) {
        if (route.Number == lastNumber || route.CellsWithoutFare == 0)
            continue;
        lastNumber = route.Number;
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
    QStringList arguments = givenArguments;
    const bool english = arguments.removeAll(QStringLiteral("--english")) > 0;
    const bool allowMissingFares = arguments.removeAll(QStringLiteral("--allow-missing-fares")) > 0;
    const int ticketLimit =
        arguments.removeAll(QStringLiteral("--wide")) > 0 ? MaxWideTicketNumbers : MaxTicketNumbers;
    if (arguments.size() != 3 || arguments[1] != QStringLiteral("--out")) {
        err << Usage;
        return FareTool::UsageOrAccess;
    }
    const QString& feedPath = arguments[0];
    const QDir dir(arguments[2]);
    // The route table of the last import into the folder: its runs keep their numbers.
    std::vector<ListedRoute> listed;
    const QString listPath = dir.filePath(QStringLiteral("routes.csv"));
    if (QFileInfo::exists(listPath)) {
        QFile file(listPath);
        const QString fault = !QFileInfo(listPath).isFile() ? QStringLiteral("not a regular file")
                              : !file.open(QIODevice::ReadOnly) ? file.errorString()
                                                                : QString();
        if (!fault.isEmpty()) {
            err << "cannot read " << listPath << ": " << fault << "\n";
            return FareTool::UsageOrAccess;
        }
        try {
            listed = ReadListedRoutes(file.read(RouteListSizeLimit + 1));
        } catch (const Failure& failure) {
            err << listPath << ": " << failure.description()
                << "\nthe route numbers of the last import cannot be kept: move the file away to "
                   "number the routes afresh\n";
            return FareTool::BadData;
        }
    }
    FeedImport imported;
    // The files of each route number, written once however many patterns share them.
    std::map<int, std::pair<QByteArray, QByteArray>> images;
    try {
        imported = ImportFeed(*openFeed(feedPath), english, listed, ticketLimit);
        for (const ImportedRoute& route : imported.Routes) {
            if (!images.count(route.Number))
                images[route.Number] = {fares::EncodeFareFile(route.Stops),
                                        announce::EncodeAnnouncementFile(route.Announcements)};
        }
    } catch (const Failure& failure) {
        err << feedPath << ": " << failure.description() << "\n";
        return failure.code() == Failure::FileNotFound && !QFileInfo::exists(feedPath)
                   ? FareTool::UsageOrAccess
                   : FareTool::BadData;
    }
    if (imported.Routes.empty()) {
        err << feedPath << ": no trip of the feed makes a route of two stops or more\n";
        return FareTool::BadData;
    }
    const FareGaps gaps = fareGaps(imported);
    if (gaps.routesWithoutFares > 0 && !allowMissingFares) {
        err << feedPath << ": " << gaps.routesWithoutFares
            << " routes have no fare at all; nothing is written (--allow-missing-fares writes "
               "them with -1 for every fare)\n";
        err << gaps.lines.join(QString());
        return FareTool::BadData;
    }

    if (!QDir().mkpath(dir.path())) {
        err << "cannot make the folder " << dir.path() << "\n";
        return FareTool::UsageOrAccess;
    }
    for (const auto& [route, files] : images) {
        const QString number = QString::number(route);
        if (!writeFile(dir, number + QStringLiteral(".hy3"), files.first, err) ||
            !writeFile(dir, number + QStringLiteral("tp.csv"), files.second, err))
            return FareTool::UsageOrAccess;
    }
    const QString table = WriteRouteList(imported.Routes);
    if (!writeFile(dir, QStringLiteral("routes.csv"), table.toUtf8(), err))
        return FareTool::UsageOrAccess;

    out << table;
    out << "wrote " << images.size() << " routes to " << dir.path() << "\n";
    if (imported.Routes.size() > images.size())
        out << imported.Routes.size() - images.size()
            << " rows share the files of another row: see shared_with\n";
    int severalFareCells = 0;
    int ownZoneCells = 0;
    for (const ImportedRoute& route : imported.Routes) {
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
    out << gaps.lines.join(QString());
    if (imported.StopsWithoutEnglish > 0)
        out << imported.StopsWithoutEnglish
            << " stops have no English name nor a reading in kana: their announcements have no "
               "English sentence\n";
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
