#include "TestFeed.h"

#include <QFile>

#include "opendata/FeedFolder.h"

namespace TestFeed {

QString Folder() {
    return QStringLiteral(FAREBOARD_TEST_FEED_DIR);
}

OpenData::FeedFiles Files() {
    return OpenData::ReadFeedFolder(Folder());
}

QByteArray OlderTranslations() {
    QFile file(QStringLiteral(FAREBOARD_OLDER_TRANSLATIONS));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace TestFeed
