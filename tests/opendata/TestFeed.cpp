/*
 * Supplies GTFS feeds to the tests, read from a folder fixed at compile time or built in memory as
 * file names mapped to bytes. A test takes such a map, replaces or extends single files in it,
 * then imports it directly or puts it on disk with WriteFolder. PolesOfAStation builds on LineFeed
 * and swaps only its stops and translations.
 */
#include "TestFeed.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include "opendata/FeedFolder.h"

namespace TestFeed {

QString Folder() {
    return QStringLiteral(FAREBOARD_TEST_FEED_DIR);
}

opendata::FeedFiles Files() {
    return opendata::ReadFeedFolder(Folder());
}

bool WriteFolder(const QString& folder, const opendata::FeedFiles& files) {
    if (!QDir().mkpath(folder))
        return false;
    // Files of the same name are overwritten, but others already in the folder stay, and a failure
    // part-way leaves the earlier ones behind.
    for (const auto& [name, bytes] : files) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

QByteArray OlderTranslations() {
    QFile file(QStringLiteral(FAREBOARD_OLDER_TRANSLATIONS));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

opendata::FeedFiles LineFeed(const std::vector<QByteArray>& zones, const QByteArray& fareRules) {
    QByteArray stops = "stop_id,stop_name,zone_id\n";
    QByteArray times = "trip_id,stop_id,stop_sequence\n";
    for (size_t k = 1; k <= zones.size(); ++k) {
        const QByteArray number = QByteArray::number(qulonglong(k));
        stops += "S" + number + ",停留所" + number + "," + zones[k - 1] + "\n";
        times += "T,S" + number + "," + number + "\n";
    }
    QByteArray attributes = "fare_id,price\n";
    QSet<QByteArray> fares;
    // One price row per fare, however many rules name it: F100,R,,, and F150,R,A,D, give F100,100
    // and F150,150. The empty piece after the last newline is skipped.
    for (const QByteArray& rule : fareRules.split('\n')) {
        const QByteArray fare = rule.split(',').front();
        if (!fare.isEmpty() && !fares.contains(fare)) {
            fares.insert(fare);
            attributes += fare + "," + fare.mid(1) + "\n";
        }
    }
    return {
        {u"routes.txt"_qs, "route_id,route_short_name\nR,5\n"},
        {u"stops.txt"_qs, stops},
        {u"trips.txt"_qs, "route_id,trip_id\nR,T\n"},
        {u"stop_times.txt"_qs, times},
        {u"fare_attributes.txt"_qs, attributes},
        {u"fare_rules.txt"_qs,
         "fare_id,route_id,origin_id,destination_id,contains_id\n" + fareRules},
    };
}

opendata::FeedFiles PolesOfAStation(const QByteArray& fareRules) {
    opendata::FeedFiles files = LineFeed({"A", "B", "C", "D"}, fareRules);
    // The trip in stop_times.txt still names S1 to S4, so these ids must stay.
    files[u"stops.txt"_qs] =
        "stop_id,stop_name,zone_id,location_type,parent_station\n"
        "ST,川崎駅西口,,1,\n"
        "S1,市役所前,A,0,\n"
        "S2,川崎駅西口57番のりば,B,0,ST\n"
        "S3,川崎駅西口58番のりば,C,0,ST\n"
        "S4,西口バスターミナル,D,0,ST\n";
    files[u"translations.txt"_qs] =
        "table_name,field_name,language,translation,record_id\n"
        "stops,stop_name,ja-Hrkt,かわさきえきにしぐち,ST\n"
        "stops,stop_name,ja-Hrkt,かわさきごじゅうはちばん,S3\n";
    return files;
}

}  // namespace TestFeed
