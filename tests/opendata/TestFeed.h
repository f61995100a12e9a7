#pragma once

#include <QString>

#include "opendata/FeedFiles.h"

// Our hand-made feed in tests/opendata/feed: route 10 (駅前線) out and back over three fare
// zones with one pair left without a fare, and the circle route 循環 of 41 stops in 40 zones.
namespace TestFeed {

QString Folder();
OpenData::FeedFiles Files();
// The same translations in the older layout (trans_id, lang, translation).
QByteArray OlderTranslations();

}  // namespace TestFeed
