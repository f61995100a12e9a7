/*
 * Checks what opendata::ImportFeed makes of a transit feed: route numbers, tickets, fare cells,
 * the splitting of long patterns, and the Japanese and English announcement texts. The unchanged
 * feed is imported once by imported() and shared. Tests that need a variation take a feed from
 * TestFeed, replace parts of its stops.txt or translations.txt in memory, import that and compare
 * the resulting routes. The choice among fare rules is tested on FareRules itself, without a feed.
 */
#include <gtest/gtest.h>

#include "TestFeed.h"
#include "opendata/GtfsImport.h"

namespace {

using opendata::FeedImport;
using opendata::ImportedRoute;

// The import runs at the first call, and later calls return the same object, which lives until the
// program ends. It is const because several tests read it; a test that needs other input runs an
// import of its own.
const FeedImport& imported() {
    static const FeedImport result = opendata::ImportFeed(TestFeed::Files());
    return result;
}

// One expected cell: at the given stop, the fare for the ticket whose number is the column. A fare
// of -1 means the feed has none for that pair, and 0 means the ticket is not yet issued at that
// stop. Stop 4 of route 10 outbound issues ticket 3, so its columns 1 to 3 hold 250, -1 and 170.
struct FareCell {
    int stop;  // from 1
    int column;
    qint16 fare;
};

// Entry 1 names the second stop, because nothing is announced for the first. In the routes checked
// here n stops therefore have n - 1 entries, such as 3 entries for the 4 stops of route 10.
struct Announcement {
    size_t entry;  // from 1
    const char16_t* text;
};

struct RouteCase {
    const char* name;
    // Index into imported().Routes, from 0, unlike the stop and entry numbers. The parts of the
    // long pattern come at 0 and 1 and the two ways of route 10 at 2 and 3, so a change in the
    // order of the imported routes breaks these cases.
    size_t row;
    int number;
    const char16_t* firstStop;
    const char16_t* lastStop;
    int part;
    int partCount;
    std::vector<qint16> tickets;  // of every stop, or of the first ones
    std::vector<FareCell> fares;
    int missingFarePairs;
    // Names in which a character that Shift_JIS lacks became a question mark. 𠮷田病院前 is written
    // ?田病院前, which gives 1 on both ways of route 10.
    int substitutedNames;
    size_t announcementCount;
    std::vector<Announcement> announcements;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// RouteCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const RouteCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class ImportedRoutes : public testing::TestWithParam<RouteCase> {};

TEST_P(ImportedRoutes, NumbersTicketsFaresAndAnnouncements) {
    const RouteCase& c = GetParam();
    // Routes[c.row] below has no bounds check, so a wrong number of routes has to end the test
    // here.
    ASSERT_EQ(imported().Routes.size(), 4u);
    const ImportedRoute& route = imported().Routes[c.row];
    EXPECT_EQ(route.Number, c.number);
    EXPECT_EQ(route.Stops.front().StopName, QString::fromUtf16(c.firstStop));
    EXPECT_EQ(route.Stops.back().StopName, QString::fromUtf16(c.lastStop));
    EXPECT_EQ(route.Part, c.part);
    EXPECT_EQ(route.PartCount, c.partCount);
    // Checks as many stops as the case lists, so the first part of the long pattern can give 4
    // tickets for its 33 stops. at() throws if a case lists more stops than the route has.
    for (size_t k = 0; k < c.tickets.size(); ++k)
        EXPECT_EQ(route.Stops.at(k).TicketNumber, c.tickets[k]) << "stop " << k + 1;
    for (const FareCell& cell : c.fares)
        EXPECT_EQ(route.Stops.at(size_t(cell.stop - 1)).Column(cell.column), cell.fare)
            << "stop " << cell.stop << " column " << cell.column;
    EXPECT_EQ(route.MissingFarePairs, c.missingFarePairs);
    EXPECT_EQ(route.SubstitutedNames, c.substitutedNames);
    // The cases list just some of the entries, so a surplus or lost entry elsewhere would go
    // unnoticed without the exact count.
    ASSERT_EQ(route.Announcements.size(), c.announcementCount);
    for (const Announcement& announcement : c.announcements)
        EXPECT_EQ(route.Announcements.at(announcement.entry - 1).Text,
                  QString::fromUtf16(announcement.text));
}

// The long pattern has 41 stops and is cut at 環状33番, which is the last stop of part 1 and the
// first of part 2: 33 + 9 = 41 + 1. Tickets start again at the cut, so that stop has ticket 32 in
// one part and ticket 1 in the other. The function at the end makes the case's name part of the
// test's name, so names must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    TestFeed, ImportedRoutes,
    testing::Values(
        // Route 10's own rules win over the rule for any route; the rule for Z2 to Z3 is
        // the circle route's, so the feed has no fare for that pair on route 10.
        RouteCase{"Outbound",
                  2,
                  10,
                  u"駅前",
                  u"?田病院前",
                  1,
                  1,
                  {1, 1, 2, 3},
                  {{1, 1, 170},
                   {1, 2, 0},
                   {2, 1, 170},
                   {3, 1, 200},
                   {3, 2, 170},
                   {3, 3, 0},
                   {4, 1, 250},
                   {4, 2, -1},
                   {4, 3, 170}},
                  1,
                  1,
                  3,
                  {{1, u"次は、ほんちょういっちょうめです。"},
                   {2, u"次は、しやくしょまえです。"},
                   {3, u"終点、よしだびょういんまえです。"}}},
        // The main pattern of the way back: its name's number and 50000.
        RouteCase{"InboundTakesItsNamesNumberOnTheWayBack",
                  3,
                  50010,
                  u"?田病院前",
                  u"駅前",
                  1,
                  1,
                  {1, 2, 3, 3},
                  {{1, 1, 170}, {2, 1, 200}, {3, 1, 250}, {3, 2, 200}, {4, 3, 170}},
                  0,
                  1,
                  3,
                  {{3, u"終点、えきまえです。"}}},
        // 40 zones: tickets 1 .. 32 to the first stop of zone 32, then from that stop on.
        // A name that is no number counts from 1.
        RouteCase{"LongPatternFirstPart",
                  0,
                  1,
                  u"環状1番",
                  u"環状33番",
                  1,
                  2,
                  {1, 1, 2, 3},
                  {{1, 1, 220}, {1, 2, 0}, {33, 32, 220}, {33, 33, 0}, {32, 32, 0}},
                  0,
                  0,
                  32,
                  // The bus goes on past the part's last stop: no 終点 there.
                  {{1, u"次は、環状2番です。"}, {32, u"次は、環状33番です。"}}},
        RouteCase{"LongPatternSecondPart",
                  1,
                  2,
                  u"環状33番",
                  u"環状41番",
                  2,
                  2,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9},
                  {{1, 1, 220}, {9, 9, 220}, {9, 10, 0}},
                  0,
                  0,
                  8,
                  {{1, u"次は、環状34番です。"}, {8, u"終点、環状41番です。"}}}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(ImportedRoute, EveryEntryStepsWithChimeOneAndNoFareBeforeItsTicket) {
    for (const ImportedRoute& route : imported().Routes) {
        SCOPED_TRACE(route.Number);
        for (const TapeEntry& entry : route.Announcements) {
            EXPECT_EQ(entry.StepFlag, 1);
            EXPECT_EQ(entry.ChimeFlag, 1);
        }
        for (const FareRecord& stop : route.Stops) {
            // Columns beyond the stop's own ticket belong to tickets issued further on. A stop
            // with ticket 3 must hold 0 from column 4 up to ColumnCount, and not -1, which stands
            // for a fare the feed lacks.
            for (int c = stop.TicketNumber + 1; c <= FareRecord::ColumnCount; ++c)
                EXPECT_EQ(stop.Column(c), 0) << stop.StopName.toStdString() << " column " << c;
        }
    }
}

// 305 stops of one zone: a fare table holds 301, so a second part takes the last five.
TEST(ImportedRoute, PatternLongerThanTheFareTableIsSplit) {
    // P0 to P304 all lie in zone Z, so tickets do not run out and it is the number of stops that
    // forces the split. Part 1 takes P0 to P300 and part 2 starts again at P300, so the two sizes
    // add up to 306.
    QByteArray stops = "stop_id,stop_name,zone_id\n";
    QByteArray times = "trip_id,stop_id,stop_sequence\n";
    for (int k = 0; k < 305; ++k) {
        stops += "P" + QByteArray::number(k) + ",停留所" + QByteArray::number(k) + ",Z\n";
        times += "T,P" + QByteArray::number(k) + "," + QByteArray::number(k) + "\n";
    }
    const FeedImport result = opendata::ImportFeed(opendata::FeedFiles{
        {u"routes.txt"_qs, "route_id,route_short_name\nR,7\n"},
        {u"stops.txt"_qs, stops},
        {u"trips.txt"_qs, "route_id,trip_id\nR,T\n"},
        {u"stop_times.txt"_qs, times},
    });
    ASSERT_EQ(result.Routes.size(), 2u);
    EXPECT_EQ(result.Routes[0].Number, 7);
    EXPECT_EQ(result.Routes[0].Stops.size(), 301u);
    // The route's name gives 7 to the first part, and the second takes the next number.
    EXPECT_EQ(result.Routes[1].Number, 8);
    EXPECT_EQ(result.Routes[1].Stops.front().StopName, u"停留所300"_qs);
    EXPECT_EQ(result.Routes[1].Stops.size(), 5u);
    EXPECT_EQ(result.Routes[1].Stops.back().TicketNumber, 1);
    EXPECT_EQ(result.Routes[1].Stops.back().Column(1), -1);  // no fares in the feed
    // All five stops share ticket 1 and the feed has no fares, yet the count is 1: a pair is
    // counted once, not once for each stop.
    EXPECT_EQ(result.Routes[1].MissingFarePairs, 1);
}

struct ReadingCase {
    const char* name;
    QByteArray translations;  // null: no translations.txt
    const char16_t* firstEntry;
    const char16_t* lastEntry;
};

void PrintTo(const ReadingCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class Readings : public testing::TestWithParam<ReadingCase> {};

TEST_P(Readings, AnnounceTheKanaReadingOrElseTheName) {
    opendata::FeedFiles files = TestFeed::Files();
    // Taken out first, so that the case without translations does not keep TestFeed's file. The
    // check that follows is isNull() and not isEmpty(): an empty array that is not null would put
    // an empty file in the feed.
    files.erase(QStringLiteral("translations.txt"));
    if (!GetParam().translations.isNull())
        files[QStringLiteral("translations.txt")] = GetParam().translations;
    // Copied out of the import, which is a temporary and gone at the end of the statement; a
    // reference would dangle.
    const ImportedRoute outbound = opendata::ImportFeed(files).Routes.at(2);
    ASSERT_EQ(outbound.Number, 10);
    EXPECT_EQ(outbound.Announcements.front().Text, QString::fromUtf16(GetParam().firstEntry));
    EXPECT_EQ(outbound.Announcements.back().Text, QString::fromUtf16(GetParam().lastEntry));
}

// The first two cases give the same readings in two table layouts and must produce the same text.
// Without translations.txt the stop's name is spoken instead, with the question mark that stands
// for 𠮷.
INSTANTIATE_TEST_SUITE_P(
    TranslationsLayouts, Readings,
    testing::Values(
        ReadingCase{"NewerLayout", TestFeed::Files().at(QStringLiteral("translations.txt")),
                    u"次は、ほんちょういっちょうめです。", u"終点、よしだびょういんまえです。"},
        ReadingCase{"OlderLayout", TestFeed::OlderTranslations(),
                    u"次は、ほんちょういっちょうめです。", u"終点、よしだびょういんまえです。"},
        ReadingCase{"NoTranslations", QByteArray(), u"次は、本町,一丁目です。",
                    u"終点、?田病院前です。"}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

// The row added for the last stop gives it an English name, which is used as it is. The first
// announced stop has none, so its reading is put into romaji: ほんちょういっちょうめ becomes Honchoitchome,
// with long vowels unmarked and the small っ before ch written as t.
TEST(EnglishAnnouncements, NameTheStopByItsEnglishTranslationElseByTheRomajiOfItsReading) {
    const struct {
        const char* layout;
        QByteArray translations;
    } cases[] = {
        {"newer", TestFeed::Files().at(QStringLiteral("translations.txt")) +
                      "stops,stop_name,en,Yoshida Hospital,S4,,\n"},
        {"older", TestFeed::OlderTranslations() + "𠮷田病院前,en,Yoshida Hospital\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.layout);
        opendata::FeedFiles files = TestFeed::Files();
        files[QStringLiteral("translations.txt")] = row.translations;
        // Finds the route by its number, so the test does not rely on its position. It returns a
        // copy because the import passed in is a temporary. Its parameter hides the function
        // imported().
        const auto route10 = [](const opendata::FeedImport& imported) {
            for (const ImportedRoute& route : imported.Routes) {
                if (route.Number == 10)
                    return route;
            }
            return ImportedRoute{};
        };
        const ImportedRoute outbound = route10(opendata::ImportFeed(files, true));
        EXPECT_EQ(outbound.Announcements.front().Text,
                  u"次は、ほんちょういっちょうめです。The next stop is Honchoitchome."_qs);
        EXPECT_EQ(
            outbound.Announcements.back().Text,
            u"終点、よしだびょういんまえです。The next stop is Yoshida Hospital, the last stop."_qs);
        // The same feed without the second argument gives the Japanese sentence alone, so English
        // is spoken on request and not because the feed has English names.
        const ImportedRoute japaneseOnly = route10(opendata::ImportFeed(files));
        EXPECT_EQ(japaneseOnly.Announcements.back().Text, u"終点、よしだびょういんまえです。"_qs);
    }
}

struct EnglishCase {
    const char* name;
    const char* stopName;
    const char* reading;        // "" for none
    const char* english;        // "" for none
    const char16_t* announced;  // nullptr: no English sentence
};

void PrintTo(const EnglishCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class EnglishNames : public testing::TestWithParam<EnglishCase> {};

// The English sentence names the stop in plain Latin letters, or is left out.
TEST_P(EnglishNames, AreInPlainLatinLettersOrNotSaid) {
    const EnglishCase& c = GetParam();
    opendata::FeedFiles files = TestFeed::LineFeed({"A", "B"}, "F100,R,,,\n");
    // Entry 0 already names the last stop of this short line, S2, so that is the stop renamed and
    // translated here. replace() changes nothing when the text is not found, so this relies on the
    // name LineFeed gives the stop.
    files[u"stops.txt"_qs].replace("停留所2", c.stopName);
    QByteArray& translations = files[u"translations.txt"_qs];
    translations = "table_name,field_name,language,translation,record_id\n";
    // An empty string adds no row at all, so the importer meets a missing translation and not an
    // empty one. The first literal is made a QByteArray because two C strings cannot be added.
    if (*c.reading)
        translations += QByteArray("stops,stop_name,ja-Hrkt,") + c.reading + ",S2\n";
    if (*c.english)
        translations += QByteArray("stops,stop_name,en,") + c.english + ",S2\n";
    const opendata::FeedImport imported = opendata::ImportFeed(files, true);
    const QString text = imported.Routes.at(0).Announcements.at(0).Text;
    // endsWith() leaves out the Japanese beginning, which differs from case to case. Where no
    // English is expected the text must stop at です。, so nothing may follow the Japanese sentence.
    if (c.announced) {
        EXPECT_TRUE(text.endsWith(u"です。The next stop is "_qs + QString::fromUtf16(c.announced) +
                                  u", the last stop."_qs))
            << text.toStdString();
    } else {
        EXPECT_TRUE(text.endsWith(u"です。"_qs)) << text.toStdString();
    }
    EXPECT_EQ(imported.StopsWithoutEnglish, c.announced ? 0 : 1);
    EXPECT_EQ(imported.Routes.at(0).SubstitutedNames, 0);
}

// An English name counts if it can be put in plain letters: ō loses its macron and Ｅ becomes E,
// but 本町 given as English is passed over for the romaji of ほんちょう. A reading that holds ３ and 番 is
// not all kana and yields no sentence. A stop name already in Latin letters stands for itself.
INSTANTIATE_TEST_SUITE_P(
    Names, EnglishNames,
    testing::Values(EnglishCase{"MacronsAndAccentsArePlainLetters", "本町一丁目", "",
                                "Honchō 1-chōme Café", u"Honcho 1-chome Cafe"},
                    EnglishCase{"FullWidthLettersArePlain", "駅前", "", "Ｅｋｉｍａｅ", u"Ekimae"},
                    EnglishCase{"JapaneseGivenAsEnglishGivesWayToTheReading", "本町", "ほんちょう",
                                "本町", u"Honcho"},
                    EnglishCase{"NameInLatinLetters", "AEON Mall", "", "", u"AEON Mall"},
                    EnglishCase{"NeitherReadingNorEnglishName", "南幸町二丁目３番のりば", "", "",
                                nullptr},
                    EnglishCase{"ReadingThatIsNotAllKana", "南幸町二丁目３番のりば",
                                "みなみさいわいちょうにちょうめ３番のりば", "", nullptr}),
    [](const testing::TestParamInfo<EnglishCase>& info) { return std::string(info.param.name); });

// Shift_JIS has no ō: a stop named in Latin letters is written plain in the fare file and in
// both sentences, not with the codec's substitute.
TEST(EnglishNames, LettersShiftJisLacksAreWrittenPlainInEveryFile) {
    opendata::FeedFiles files = TestFeed::LineFeed({"A", "B"}, "F100,R,,,\n");
    files[u"stops.txt"_qs].replace("停留所2", "Honchō 1-chōme");
    const ImportedRoute route = opendata::ImportFeed(files, true).Routes.at(0);
    EXPECT_EQ(route.Stops.back().StopName, u"Honcho 1-chome"_qs);
    EXPECT_EQ(route.Announcements.at(0).Text,
              u"終点、Honcho 1-chomeです。The next stop is Honcho 1-chome, the last stop."_qs);
    // Plain letters replaced the ō, so no question mark was written and nothing counts as
    // substituted.
    EXPECT_EQ(route.SubstitutedNames, 0);
}

// A pole named as its station and more, without an English name of its own, is called by its
// station's English name and the rest of its own in romaji; a pole named otherwise is not.
TEST(EnglishNames, OfPolesAreTheStationsWithTheRestInRomaji) {
    opendata::FeedFiles files = TestFeed::PolesOfAStation("F100,R,,,\n");
    files[u"translations.txt"_qs] += "stops,stop_name,en,Kawasaki Station West,ST\n";
    // The second pole is renamed to bring in a full-width digit and the spelling 乗り場. Taking 川崎駅西口
    // off its name leaves ３番乗り場, which becomes 3-ban Noriba, just as 57番のりば becomes 57-ban Noriba.
    files[u"stops.txt"_qs].replace("川崎駅西口58番のりば", "川崎駅西口３番乗り場");
    const opendata::FeedImport imported = opendata::ImportFeed(files, true);
    const std::vector<TapeEntry>& entries = imported.Routes.at(0).Announcements;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Text,
              u"次は、かわさきえきにしぐち57番のりばです。The next stop is Kawasaki "
              u"Station West 57-ban Noriba."_qs);
    // This pole has a reading of its own, which the Japanese sentence uses, while the English is
    // built from the station's English name and the pole's written name.
    EXPECT_EQ(entries[1].Text,
              u"次は、かわさきごじゅうはちばんです。The next stop is Kawasaki "
              u"Station West 3-ban Noriba."_qs);
    EXPECT_EQ(entries[2].Text, u"終点、西口バスターミナルです。"_qs);
    // The one stop counted is 西口バスターミナル, whose name does not begin with the station's.
    EXPECT_EQ(imported.StopsWithoutEnglish, 1);
}

// Some operators give readings in half-width katakana: they are read, and written in romaji,
// as the full-width kana they stand for, whichever layout the translations take.
TEST(Readings, InHalfWidthKatakanaAreFullWidth) {
    // Half-width kana write a voiced sound as two characters, ﾀﾞ, which must join into the single
    // ダ. The Japanese sentence keeps the reading in katakana, and the romaji is the same as from
    // hiragana. In the older layout the name 本町,一丁目 needs quotes because it holds a comma.
    const QByteArray translations[] = {
        "table_name,field_name,language,translation,record_id,record_sub_id,field_value\n"
        "stops,stop_name,ja-Hrkt,ﾎﾝﾁｮｳｲｯﾁｮｳﾒ,S2,,\n"
        "stops,stop_name,ja-Hrkt,ﾖｼﾀﾞﾋﾞｮｳｲﾝﾏｴ,,,𠮷田病院前\n",
        "trans_id,lang,translation\n"
        "\"本町,一丁目\",ja-Hrkt,ﾎﾝﾁｮｳｲｯﾁｮｳﾒ\n"
        "𠮷田病院前,ja-Hrkt,ﾖｼﾀﾞﾋﾞｮｳｲﾝﾏｴ\n",
    };
    for (const QByteArray& layout : translations) {
        SCOPED_TRACE(layout.toStdString());
        opendata::FeedFiles files = TestFeed::Files();
        files[u"translations.txt"_qs] = layout;
        const ImportedRoute outbound = opendata::ImportFeed(files, true).Routes.at(2);
        ASSERT_EQ(outbound.Number, 10);
        EXPECT_EQ(outbound.Announcements.front().Text,
                  u"次は、ホンチョウイッチョウメです。The next stop is Honchoitchome."_qs);
        EXPECT_EQ(outbound.Announcements.back().Text,
                  u"終点、ヨシダビョウインマエです。The next stop is Yoshidabyoimmae, the last "
                  u"stop."_qs);
    }
}

// Poles of a station named after it, with a reading for the station only: the pole's reading
// is the station's with the rest of the pole's name.
TEST(PoleReadings, AreTheStationsReadingWithTheRestOfTheName) {
    // 57番のりば is what remains of the pole's name after 川崎駅西口, and it is added to the station's
    // reading as written, digits and kanji included. The list is a copy, as the import ends with
    // the statement.
    const std::vector<TapeEntry> entries =
        opendata::ImportFeed(TestFeed::PolesOfAStation("F100,R,,,\n")).Routes.at(0).Announcements;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Text, u"次は、かわさきえきにしぐち57番のりばです。"_qs);
    EXPECT_EQ(entries[1].Text, u"次は、かわさきごじゅうはちばんです。"_qs);  // its own
    EXPECT_EQ(entries[2].Text, u"終点、西口バスターミナルです。"_qs);  // not the station's name
}

// A pole whose parent is a pole builds on no reading of that pole's own making: in a chain of
// poles no reading grows from another.
TEST(PoleReadings, BuildOnlyOnTheReadingsTheFeedGives) {
    opendata::FeedFiles files = TestFeed::LineFeed({"A", "B", "C"}, "F100,R,,,\n");
    // S1 could be read as かわさきえきにしぐち and 1番, but that reading would be made and not given. S2,
    // whose parent is S1, therefore keeps its written name, and so does S3 under S2. S1 is the
    // first stop and is not announced, so the entries start with S2.
    files[u"stops.txt"_qs] =
        "stop_id,stop_name,zone_id,location_type,parent_station\n"
        "ST,川崎駅西口,,1,\n"
        "S1,川崎駅西口1番,A,0,ST\n"
        "S2,川崎駅西口1番北,B,0,S1\n"
        "S3,川崎駅西口1番北端,C,0,S2\n";
    files[u"translations.txt"_qs] =
        "table_name,field_name,language,translation,record_id\n"
        "stops,stop_name,ja-Hrkt,かわさきえきにしぐち,ST\n";
    const std::vector<TapeEntry> entries = opendata::ImportFeed(files).Routes.at(0).Announcements;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Text, u"次は、川崎駅西口1番北です。"_qs);
    EXPECT_EQ(entries[1].Text, u"終点、川崎駅西口1番北端です。"_qs);
}

struct RuleCase {
    const char* name;
    const char* route;
    const char* origin;
    const char* destination;
    std::optional<qint16> fare;
    bool severalPrices;
};

void PrintTo(const RuleCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FareRuleChoice : public testing::TestWithParam<RuleCase> {};

TEST_P(FareRuleChoice, TheRuleNamingMostWinsThenTheFirst) {
    // An empty field in a rule matches anything. For R1 from A to B, F250 and F999 name three
    // fields and beat F300, which names two; F250 was added before F999 and wins. The order of
    // these add() calls is therefore part of the test.
    opendata::FareRules rules;
    rules.add("F300", "", "A", "B", "", 300);
    rules.add("F250", "R1", "A", "B", "", 250);
    rules.add("F999", "R1", "A", "B", "", 999);
    rules.add("F220", "R2", "", "", "", 220);
    rules.add("F180", "R3", "A", "", "", 180);
    const RuleCase& c = GetParam();
    const opendata::FareMatch match = rules.find(c.route, c.origin, c.destination);
    EXPECT_EQ(match.Price, c.fare);
    EXPECT_EQ(match.SeveralPrices, c.severalPrices);
}

// SeveralPrices is true in the two cases where the winner ties with a rule of another price: 250
// with 999, and 300 with 180. The last case turns the pair round and finds nothing, since a rule
// from A to B does not serve B to A.
INSTANTIATE_TEST_SUITE_P(
    Rules, FareRuleChoice,
    testing::Values(RuleCase{"RouteRuleBeatsAnyRoute", "R1", "A", "B", 250, true},
                    RuleCase{"AnyRouteRuleElsewhere", "R9", "A", "B", 300, false},
                    RuleCase{"RouteOnlyRuleIsFlat", "R2", "X", "Y", 220, false},
                    RuleCase{"EmptyDestinationMatchesAny", "R3", "A", "Z", 180, false},
                    // Both name two of the three: the one first in the feed wins.
                    RuleCase{"EqualRulesFirstInTheFeed", "R3", "A", "B", 300, true},
                    RuleCase{"NoRuleForThePair", "R1", "B", "A", std::nullopt, false}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace

// A wide import writes the 40 zones of the ring whole into one fare file: tickets 1 .. 40,
// tickets 33 and on in columns 33 and on, 0 before each is issued.
TEST(ImportedRoute, AWideImportKeepsARunOfMoreZonesThanTheBoardWhole) {
    // Asks for Japanese only and for as many tickets as a wide fare file takes. The two parts of
    // the ring become one route, so 3 routes come out and not 4.
    const FeedImport wide = opendata::ImportFeed(
        TestFeed::Files(), false, {}, opendata::FareVersion::V1, opendata::MaxWideTicketNumbers);
    ASSERT_EQ(wide.Routes.size(), imported().Routes.size() - 1);
    const ImportedRoute& ring = wide.Routes.front();
    EXPECT_EQ(ring.PartCount, 1);
    EXPECT_EQ(ring.TicketCount, 40);
    ASSERT_EQ(ring.Stops.size(), 41u);
    EXPECT_EQ(ring.Stops.front().StopName, u"環状1番"_qs);
    EXPECT_EQ(ring.Stops.back().StopName, u"環状41番"_qs);
    EXPECT_EQ(ring.Stops.back().TicketNumber, 40);
    // Index 32 is stop 33, which issues ticket 32, so its column 33 is still 0. The next stop
    // issues ticket 33 and has a fare there.
    EXPECT_EQ(ring.Stops[32].TicketNumber, 32);
    EXPECT_EQ(ring.Stops[32].Column(33), 0);
    EXPECT_EQ(ring.Stops[33].Column(33), 220);
    // The split import ends its first part at stop 33 and the wide one ends at stop 41; the fare
    // from the first zone is the same at both.
    EXPECT_EQ(ring.Stops.back().Column(1), imported().Routes[0].Stops.back().Column(1));
    EXPECT_GT(ring.Stops.back().Column(33), 0);
    EXPECT_EQ(ring.Announcements.back().Text, u"終点、環状41番です。"_qs);
}
