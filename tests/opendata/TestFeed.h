#pragma once

#include <QString>

#include "opendata/FeedFiles.h"

// Our hand-made feed in tests/opendata/feed: route 10 (駅前線) out and back over three fare
// zones with one pair left without a fare, and the circle route 循環 of 41 stops in 40 zones.
namespace TestFeed {

QString Folder();
opendata::FeedFiles Files();
// Writes `files` into `folder`, which is made if missing; false where it cannot be.
bool WriteFolder(const QString& folder, const opendata::FeedFiles& files);
// The same translations in the older layout (trans_id, lang, translation).
QByteArray OlderTranslations();

// A feed of one route R, short name 5, with one trip T over stops S1, S2, ... named 停留所1,
// 停留所2, ... in the fare zones `zones`, and the fare rules `fareRules` (rows of fare_id,
// route_id, origin_id, destination_id, contains_id). A fare named F<n> costs n yen.
opendata::FeedFiles LineFeed(const std::vector<QByteArray>& zones, const QByteArray& fareRules);

// LineFeed over four zones A to D whose stops S2 to S4 are poles of the station ST, 川崎駅西口:
// S2 and S3 named after it, S4 not; the feed gives kana readings of ST and of S3 alone.
opendata::FeedFiles PolesOfAStation(const QByteArray& fareRules);

}  // namespace TestFeed
