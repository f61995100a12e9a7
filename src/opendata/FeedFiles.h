#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// The text files of a GTFS-JP open-data feed that the import reads, by file name
// ("stops.txt"), as their bytes. Files the import does not use are never read.
namespace opendata {

using FeedFiles = std::map<QString, QByteArray>;

// The most bytes one file of a feed may hold (or a zip entry inflate to): a whole city's
// stop times fit many times over, and a crafted archive cannot make the import take more.
inline constexpr qsizetype MaxFeedFileBytes = 64 * 1024 * 1024;

// The most rows the files of a feed besides stop_times.txt may hold together: what the import
// keeps of each (a stop, a trip, a fare rule) takes some hundred bytes, where a row may be a
// few, so this bounds the import's memory; real feeds hold far fewer.
inline constexpr qsizetype MaxFeedRows = 1000000;

// The most stops one trip may visit: a route bus makes a few hundred at the most, and each
// stop of a trip takes its part of every route written for it.
inline constexpr qsizetype MaxTripStops = 1000;

// The file names the import reads, required or not.
const QStringList& FeedFileNames();

// Where the import reads the files of a feed from, one file when it needs it, so no more than
// one is held at once.
class FeedSource {
  public:
    virtual ~FeedSource() = default;
    // The bytes of the file `name`, nothing where the feed has none. Throws `Failure` for a file
    // that cannot be read or is larger than the source allows.
    virtual std::optional<QByteArray> read(const QString& name) const = 0;
};

// Files already held.
class HeldFeedFiles : public FeedSource {
  public:
    explicit HeldFeedFiles(const FeedFiles& files) : m_files(files) {}
    std::optional<QByteArray> read(const QString& name) const override;

  private:
    const FeedFiles& m_files;
};

}  // namespace opendata
