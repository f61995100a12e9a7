#pragma once

#include "opendata/FeedFiles.h"

namespace OpenData {

// The feed files held in the zip archive `zip`. A file may sit in a folder of the archive;
// the shallowest of equal names wins. Throws `Failure` for bytes that are not a zip archive,
// an entry that cannot be inflated, or one that inflates to more than `maxFileBytes`.
FeedFiles ReadFeedArchive(const QByteArray& zip, qsizetype maxFileBytes = MaxFeedFileBytes);

}  // namespace OpenData
