#pragma once

#include "opendata/FeedFiles.h"

namespace OpenData {

// The feed files in the folder `folder`. Throws `Failure` when the folder is missing, a file
// cannot be read or holds more than `maxFileBytes`.
FeedFiles ReadFeedFolder(const QString& folder, qsizetype maxFileBytes = MaxFeedFileBytes);

}  // namespace OpenData
