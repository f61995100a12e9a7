#include "control/RouteCatalog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "announce/AnnouncementFileReader.h"
#include "announce/EntryStop.h"
#include "fares/FareFileReader.h"
#include "fares/FareTable.h"
#include "fares/FareTableLoad.h"
#include "fares/RouteRules.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "opendata/RouteList.h"

namespace RouteCatalog {
namespace {

// Five digits, as many as the keypad entry holds for a route.
constexpr int LargestRouteNumber = 99999;

QString FolderPath(const QString& folder) {
    return folder.isEmpty() ? QStringLiteral(".") : host::NativePath(folder);
}

// The route number of a fare file name, when a route set can open the file: "12.hy3" is
// route 12, while "012.hy3" is never opened, since "012" is read as 12.
std::optional<int> RouteNumberOf(const QString& fileName) {
    static const QRegularExpression Name(QStringLiteral("^(0|[1-9][0-9]{0,4})\\.hy3$"));
    const QRegularExpressionMatch match = Name.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const int number = match.captured(1).toInt();
    return number <= LargestRouteNumber ? std::optional<int>(number) : std::nullopt;
}

void ReadFareFile(const QString& path, Route& route) {
    try {
        fares::FareFileReader reader(path);
        // The route set refuses a file larger than any route it can hold before reading it.
        if (reader.Size() > fares::LargestFareFileSize) {
            route.Refused = true;
            route.Reason = QStringLiteral("ファイルが大きすぎます (%1 バイト)").arg(reader.Size());
            return;
        }
        const qint16 count = reader.ReadCount();
        if (const QString fault = fares::StopCountReason(count); !fault.isEmpty()) {
            route.Refused = true;
            route.Reason = fault;
            return;
        }
        const std::vector<FareRecord> records = reader.ReadRecords();
        route.StopCount = int(records.size());
        for (const FareRecord& record : records)
            route.StopNames << record.StopName;
        route.FirstStop = route.StopNames.front();
        route.LastStop = route.StopNames.back();
    } catch (const Failure& failure) {
        route.Refused = true;
        route.Reason = failure.description();
        route.StopNames.clear();
    }
}

void ReadReadings(const QString& announceFolder, Route& route) {
    try {
        const announce::AnnouncementFile file = announce::ReadAnnouncementFile(
            fares::FolderWithSeparator(announceFolder), QString::number(route.Number));
        for (const TapeEntry& entry : file.entries) {
            const EntryStop spoken = EntryStopOf(entry.Text);
            if (!spoken.stop.isEmpty())
                route.Readings << spoken.stop;
            if (!spoken.reading.isEmpty())
                route.Readings << spoken.reading;
        }
    } catch (const Failure&) {
        // A route without an announcement file is found by its names alone.
    }
}

void ReadRouteList(const QString& folder, Catalog& catalog) {
    QByteArray bytes;
    try {
        // One byte past the limit, so that the table's reader refuses a larger one.
        bytes = host::ReadRegularFile(QDir(folder).filePath(QStringLiteral("routes.csv")),
                                      opendata::RouteListSizeLimit + 1);
    } catch (const host::FileFailure& failure) {
        // Anything but a regular file there, such as a FIFO or a link to a device, is refused
        // without being read; the list names why after the file's name.
        catalog.RouteListProblem = failure.reason();
        return;
    } catch (const Failure& failure) {
        // Most folders have none.
        if (failure.code() != Failure::FileNotFound)
            catalog.RouteListProblem = failure.description();
        return;
    }
    try {
        const std::map<int, opendata::RouteListEntry> entries = opendata::ReadRouteList(bytes);
        for (Route& route : catalog.Routes) {
            const auto found = entries.find(route.Number);
            if (found == entries.end())
                continue;
            const opendata::RouteListEntry& entry = found->second;
            route.RouteName = entry.LongName.isEmpty() ? entry.ShortName : entry.LongName;
            route.Headsign = entry.Headsign;
        }
    } catch (const Failure& failure) {
        catalog.RouteListProblem = failure.description();
    }
}

}  // namespace

// When canceled, the catalog returned holds all the route numbers, but the routes not yet reached
// have no stops and routes.csv has not been read.
Catalog Read(const QString& fareFolder, const QString& announceFolder,
             const std::function<bool()>& canceled) {
    Catalog catalog;
    const QString folder = FolderPath(fareFolder);
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.hy3")}, QDir::Files | QDir::Readable | QDir::Hidden);
    for (const QFileInfo& info : files) {
        // The "*.hy3" filter of QDir ignores case while the name pattern does not, so "12.HY3" is
        // listed here and then skipped.
        const std::optional<int> number = RouteNumberOf(info.fileName());
        if (!number)
            continue;
        Route route;
        route.Number = *number;
        route.FileName = info.fileName();
        catalog.Routes.push_back(std::move(route));
    }
    // File names would put "12.hy3" before "2.hy3"; by number, 2 comes first. Two routes cannot be
    // equal here, as the name pattern allows one spelling for each number.
    std::sort(catalog.Routes.begin(), catalog.Routes.end(),
              [](const Route& a, const Route& b) { return a.Number < b.Number; });
    for (Route& route : catalog.Routes) {
        if (canceled && canceled())
            return catalog;
        ReadFareFile(QDir(folder).filePath(route.FileName), route);
        if (!route.Refused)
            ReadReadings(announceFolder, route);
    }
    ReadRouteList(folder, catalog);
    return catalog;
}

QString Folded(const QString& text) {
    // The normalization must come before the loop: half-width ｱ becomes ア (0x30A2), which the loop
    // then moves to あ (0x3042). Half-width kana left as they are would fall outside its range.
    QString folded = text.normalized(QString::NormalizationForm_KC).toLower();
    for (QChar& c : folded) {
        // Katakana ァ .. ヶ stand 0x60 above their hiragana.
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(c.unicode() - 0x60);
    }
    return folded;
}

bool Matches(const Route& route, const QString& filter) {
    const QString needle = Folded(filter.trimmed());
    if (needle.isEmpty())
        return true;
    // The number is matched from its start only: "12" finds 12 and 120 but not 312. Full-width
    // "１２" works as well, since the needle is already folded.
    if (QString::number(route.Number).startsWith(needle))
        return true;
    const auto holds = [&](const QString& text) { return Folded(text).contains(needle); };
    return std::any_of(route.StopNames.begin(), route.StopNames.end(), holds) ||
           std::any_of(route.Readings.begin(), route.Readings.end(), holds) ||
           holds(route.RouteName) || holds(route.Headsign);
}

}  // namespace RouteCatalog
