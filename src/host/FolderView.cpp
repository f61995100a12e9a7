#include "host/FolderView.h"

#include <QDesktopServices>
#include <QUrl>

namespace host {

void OpenFolder(const QString& path) {
    // Tests catch the request with QDesktopServices::setUrlHandler("file", ...).
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace host
