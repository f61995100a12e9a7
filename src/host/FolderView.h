#pragma once

#include <QString>

namespace host {

// Opens `path` in the desktop's file manager. Whatever goes wrong on the way is ignored.
void OpenFolder(const QString& path);

}  // namespace host
