#pragma once

#include <QString>

namespace ApiLib {

// True when a file (not a folder) matches `path`. Both "\" and "/" separate folders.
bool FileExists(const QString& path);

// `path` with "\" turned into this platform's separator.
QString NativePath(const QString& path);

}  // namespace ApiLib
