#pragma once

#include <QFile>
#include <QString>
#include <memory>

#include "opendata/FeedFiles.h"

struct zip;

namespace opendata {

// The feed files held in a zip archive, each inflated when asked for. A file may sit in a
// folder of the archive; the shallowest of equal names wins.
class FeedArchive : public FeedSource {
  public:
    // The archive `zip`, or the archive in the open file `file` (as host::OpenRegularFile
    // opens one), which is read as entries are inflated and needs not stay open. Throws
    // `Failure` for bytes that are not a zip archive.
    explicit FeedArchive(const QByteArray& zip, qsizetype maxFileBytes = MaxFeedFileBytes);
    static std::unique_ptr<FeedArchive> OpenFile(const QFile& file,
                                                 qsizetype maxFileBytes = MaxFeedFileBytes);
    ~FeedArchive() override;
    FeedArchive(const FeedArchive&) = delete;
    FeedArchive& operator=(const FeedArchive&) = delete;

    // Throws `Failure` for an entry that cannot be inflated, or one that inflates to more than
    // `maxFileBytes`.
    std::optional<QByteArray> read(const QString& name) const override;

  private:
    FeedArchive(zip* archive, qsizetype maxFileBytes);
    void chooseEntries();

    QByteArray m_zip;
    zip* m_archive = nullptr;
    qsizetype m_maxFileBytes;
    // The entry of each wanted name nearest the archive's root.
    std::map<QString, quint64> m_entries;
};

// Every feed file of the zip archive `zip`, inflated at once.
FeedFiles ReadFeedArchive(const QByteArray& zip, qsizetype maxFileBytes = MaxFeedFileBytes);

}  // namespace opendata
