/*
 * Checks how names in English, Chinese and Korean get from a feed's translations.txt into the
 * announcements and the routes table. One small feed, built in memory, serves the lookup tests
 * directly and is written to a folder for the tests that run the gtfs command. Those runs then
 * read back the tape files and routes.csv. The list of languages decides which names are kept,
 * which sentences are spoken, which columns the table has and how the tapes are encoded.
 */
#include <gtest/gtest.h>

#include "FareToolRun.h"
#include "TestFeed.h"
#include "announce/AnnouncementFileReader.h"
#include "host/Failure.h"
#include "opendata/FeedTranslations.h"
#include "opendata/TranslatedAnnouncements.h"

namespace {

using opendata::FeedFiles;

// Route R (5, 中央線) out as T1 to 駅前 over 本町, 中央 and 駅前, back as T2 whose headsign is
// the stop_headsign of its last stop, with translations by record and by value, Chinese in
// zh-Hans, zh-Hant and zh: 本町 has no Chinese name and 駅前 no Korean one.
FeedFiles FourLanguageFeed() {
    // Some rows are there to catch a lookup that goes by row order: zh-Hant comes before zh-Hans
    // for S2, and zh before zh-Hant for S3. One language code is in capitals, KO. The last row
    // points to T2 at sequence 2, a stop without a stop_headsign, so its text must not turn up
    // anywhere.
    return {
        {u"routes.txt"_qs, "route_id,route_short_name,route_long_name\nR,5,中央線\n"},
        {u"stops.txt"_qs, "stop_id,stop_name,zone_id\nS1,本町,A\nS2,中央,B\nS3,駅前,C\n"},
        {u"trips.txt"_qs, "route_id,trip_id,trip_headsign,direction_id\nR,T1,駅前,0\nR,T2,,1\n"},
        {u"stop_times.txt"_qs,
         "trip_id,stop_id,stop_sequence,stop_headsign\n"
         "T1,S1,1,\nT1,S2,2,\nT1,S3,3,\n"
         "T2,S3,1,\nT2,S2,2,\nT2,S1,3,本町方面\n"},
        {u"fare_attributes.txt"_qs, "fare_id,price\nF,200\n"},
        {u"fare_rules.txt"_qs, "fare_id,route_id\nF,R\n"},
        {u"translations.txt"_qs,
         "table_name,field_name,language,translation,record_id,record_sub_id,field_value\n"
         "stops,stop_name,ja-Hrkt,ほんまち,S1,,\n"
         "stops,stop_name,ja-Hrkt,ちゅうおう,S2,,\n"
         "stops,stop_name,ja-Hrkt,えきまえ,,,駅前\n"
         "stops,stop_name,en,Chūō,S2,,\n"
         "stops,stop_name,zh-Hant,中央站,S2,,\n"
         "stops,stop_name,zh-Hans,中央站简,S2,,\n"
         "stops,stop_name,zh,站前,,,駅前\n"
         "stops,stop_name,zh-Hant,車站前,,,駅前\n"
         "stops,stop_name,ko,혼마치,S1,,\n"
         "stops,stop_name,KO,주오,,,中央\n"
         "routes,route_long_name,zh-Hans,中央线,R,,\n"
         "routes,route_long_name,ko,주오선,,,中央線\n"
         "routes,route_short_name,en,5,R,,\n"
         "trips,trip_headsign,zh-Hans,车站前,T1,,\n"
         "trips,trip_headsign,en,Ekimae,,,駅前\n"
         "stop_times,stop_headsign,ko,혼마치 방면,T2,03,\n"
         "stop_times,stop_headsign,zh-Hans,错,T2,2,\n"},
    };
}

TEST(FeedTranslations, ByRecordOrValueInEitherLayoutSimplifiedChineseFirst) {
    const FeedFiles newer = FourLanguageFeed();
    const opendata::FeedTranslations found =
        opendata::ReadFeedTranslations(opendata::HeldFeedFiles(newer), {"en", "zh", "ko"});
    FeedFiles olderFiles = newer;
    olderFiles[u"translations.txt"_qs] =
        "trans_id,lang,translation\n中央,zh-Hant,中央站\n中央,zh-Hans,中央站简\n中央,ko,주오\n"
        "駅前,en,Ekimae\n";
    const opendata::FeedTranslations older =
        opendata::ReadFeedTranslations(opendata::HeldFeedFiles(olderFiles), {"zh", "ko", "en"});
    const opendata::FeedTranslations chineseOnly =
        opendata::ReadFeedTranslations(opendata::HeldFeedFiles(newer), {"zh"});
    // The lookups run while this table is built, and the loop below just compares. An empty want
    // means no translation; a null QString equals an empty one. 中央 takes zh-Hans over zh-Hant, 駅前
    // takes zh-Hant over plain zh, and 车站前, recorded for trip T1, is found by the headsign's text.
    const struct {
        const opendata::FeedTranslations& translations;
        QString language;
        QString got;
        QString want;
    } cases[] = {
        {found, "zh", found.stop("zh", "S2", "中央"), "中央站简"},
        {found, "zh", found.stop("zh", "S3", "駅前"), "車站前"},
        {found, "zh", found.stop("zh", "S1", "本町"), ""},
        {found, "ko", found.stop("ko", "S1", "本町"), "혼마치"},
        {found, "ko", found.stop("ko", "S2", "中央"), "주오"},
        {found, "en", found.stop("en", "S2", "中央"), "Chūō"},
        {found, "zh", found.routeLongName("zh", "R", "中央線"), "中央线"},
        {found, "ko", found.routeLongName("ko", "R", "中央線"), "주오선"},
        {found, "en", found.routeShortName("en", "R", "5"), "5"},
        {found, "zh", found.headsign("zh", "駅前"), "车站前"},
        {found, "en", found.headsign("en", "駅前"), "Ekimae"},
        // The stop_headsign by trip and stop_sequence ("03" is 3); a sequence without one
        // translates nothing.
        {found, "ko", found.headsign("ko", "本町方面"), "혼마치 방면"},
        {found, "zh", found.headsign("zh", "本町方面"), ""},
        {older, "zh", older.stop("zh", "S2", "中央"), "中央站简"},
        {older, "ko", older.stop("ko", "S2", "中央"), "주오"},
        {older, "en", older.headsign("en", "駅前"), "Ekimae"},
        // Only the languages asked for are kept.
        {chineseOnly, "ko", chineseOnly.stop("ko", "S1", "本町"), ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE((row.language + u' ' + row.want).toStdString());
        EXPECT_EQ(row.got, row.want);
    }
}

TEST(ImportLanguages, JapaneseAlwaysFirstThenTheOthersInTheirOrder) {
    // Japanese is added when it is not asked for, capitals are accepted, and the result follows a
    // fixed order, not the order typed. A list that names no language, such as a lone comma, is
    // refused like an unknown one.
    EXPECT_EQ(opendata::ImportLanguages("ko,ZH"), (QStringList{"ja", "zh", "ko"}));
    EXPECT_EQ(opendata::ImportLanguages("ja,en,zh,ko"), (QStringList{"ja", "en", "zh", "ko"}));
    EXPECT_EQ(opendata::ImportLanguages("en"), (QStringList{"ja", "en"}));
    EXPECT_THROW(opendata::ImportLanguages("ja,fr"), Failure);
    EXPECT_THROW(opendata::ImportLanguages(","), Failure);
}

using LanguagesImport = FareToolRun;

TEST_F(LanguagesImport, EveryEntrySpeaksEachLanguageItHasANameInAndTheTableNamesTheRoutes) {
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), FourLanguageFeed()));
    ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out"), "--languages",
                   "ja,en,zh,ko"}),
              FareTool::Success)
        << err.toStdString();
    // The files are named by route number: 5 for the way out, 50005 for the way back.
    const QByteArray outward = read("out/5tp.csv");
    // UTF-8, without a byte order mark.
    EXPECT_TRUE(outward.startsWith(QByteArray("次は、"))) << outward.toStdString();
    const std::vector<TapeEntry> entries = announce::DecodeAnnouncementFile(outward).entries;
    ASSERT_EQ(entries.size(), 2u);
    // A language without a name for the stop is left out of the entry, and the others close up. 中央
    // has all four; 駅前 has no Korean and ends with the Chinese; 本町 has no Chinese, so Korean
    // follows the English directly. Where the feed has no English stop name, the reading gives it:
    // ほんまち becomes Hommachi.
    EXPECT_EQ(entries[0].Text,
              u"次は、ちゅうおうです。The next stop is Chuo.[zh]下一站是 中央站简。"
              u"다음 정류장은 주오입니다."_qs);
    EXPECT_EQ(entries[1].Text,
              u"終点、えきまえです。The next stop is Ekimae, the last stop."
              u"[zh]下一站是终点站 車站前。"_qs);
    const std::vector<TapeEntry> back =
        announce::DecodeAnnouncementFile(read("out/50005tp.csv")).entries;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Text,
              u"終点、ほんまちです。The next stop is Hommachi, the last stop."
              u"다음 정류장은 종점 혼마치입니다."_qs);

    const QString table = QString::fromUtf8(read("out/routes.csv"));
    // Each language besides Japanese adds three columns at the end, in the order of the languages.
    EXPECT_TRUE(table.startsWith(
        u"route,route_id,short_name,long_name,first_stop,last_stop,headsign,stops,tickets,part,"
        "no_fare_pairs,several_fare_cells,own_zone_cells,substituted_names,shared_with,"
        "short_name_en,long_name_en,headsign_en,short_name_zh,long_name_zh,headsign_zh,"
        "short_name_ko,long_name_ko,headsign_ko\n"_qs))
        << table.toStdString();
    // These are the last nine columns, read in threes for en, zh and ko: 5, none, Ekimae; none,
    // 中央线, 车站前; none, 주오선, none. The way back differs in its headsigns, where Korean alone has a
    // translation.
    EXPECT_TRUE(table.contains(u",5,,Ekimae,,中央线,车站前,,주오선,\n"_qs)) << table.toStdString();
    EXPECT_TRUE(table.contains(u",5,,,,中央线,,,주오선,혼마치 방면\n"_qs)) << table.toStdString();
    // Each stop without a name in a language is counted once, however many entries name it.
    EXPECT_TRUE(out.contains(u"1 stops have no name in ko in translations.txt"_qs))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"1 stops have no name in zh in translations.txt"_qs))
        << out.toStdString();
}

TEST_F(LanguagesImport, WithoutChineseOrKoreanTheTapesStayShiftJisAndTheFlagIsChecked) {
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), FourLanguageFeed()));
    ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("en"), "--languages", "en"}),
              FareTool::Success)
        << err.toStdString();
    // These bytes are 次は、 in Shift_JIS. The same decoder reads this file and the UTF-8 ones above.
    EXPECT_TRUE(read("en/5tp.csv").startsWith("\x8E\x9F\x82\xCD\x81\x41"));
    EXPECT_EQ(announce::DecodeAnnouncementFile(read("en/5tp.csv")).entries[0].Text,
              u"次は、ちゅうおうです。The next stop is Chuo."_qs);
    EXPECT_EQ(
        run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("x"), "--languages", "ja,fr"}),
        FareTool::UsageOrAccess);
    EXPECT_TRUE(err.contains(u"unknown language \"fr\""_qs)) << err.toStdString();
    // Both flags are valid by themselves; giving them together is a usage error even though they
    // ask for the same languages.
    EXPECT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("x"), "--english",
                   "--languages", "ja,en"}),
              FareTool::UsageOrAccess);
}

}  // namespace
