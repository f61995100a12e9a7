#pragma once

#include "opendata/FeedFiles.h"

namespace opendata {

// The feed files in a folder, each read when asked for.
class FeedFolder : public FeedSource {
  public:
    // Throws `Failure` when `folder` is missing.
    explicit FeedFolder(const QString& folder, qsizetype maxFileBytes = MaxFeedFileBytes);
    // Throws `Failure` for a file that cannot be read or holds more than `maxFileBytes`.
    std::optional<QByteArray> read(const QString& name) const override;

  private:
    QString m_folder;
    qsizetype m_maxFileBytes;
};

// Every feed file in the folder `folder`, read at once.
FeedFiles ReadFeedFolder(const QString& folder, qsizetype maxFileBytes = MaxFeedFileBytes);

}  // namespace opendata
