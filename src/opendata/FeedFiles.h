#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

// The text files of a GTFS-JP open-data feed that the import reads, by file name
// ("stops.txt"), as their bytes. Files the import does not use are never read.
namespace OpenData {

using FeedFiles = std::map<QString, QByteArray>;

// The most bytes one file of a feed may hold (or a zip entry inflate to): a whole city's
// stop times fit many times over, and a crafted archive cannot make the import take more.
inline constexpr qsizetype MaxFeedFileBytes = 64 * 1024 * 1024;

// The file names the import reads, required or not.
const QStringList& FeedFileNames();

}  // namespace OpenData
