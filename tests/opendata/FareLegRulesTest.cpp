/*
 * Checks how area-based leg rules become the fare cells of a route, in cash and by IC card, first
 * through the importer and then through the fare tool's gtfs verb. The tests start from one sample
 * feed, held as a map from file name to contents, and add, drop or edit files before importing it
 * or writing it to a folder for the tool. Parameterised cases compare cells and notes, faulty rows
 * must raise a Failure with an exact message, and the verb's tests read back the written fare
 * files and printed lines. Many expected line numbers and counts follow from the rows of the
 * sample feed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FareToolRun.h"
#include "TestFeed.h"
#include "fares/FareFileReader.h"
#include "faretool/FareTool.h"
#include "faretool/GtfsFares.h"
#include "host/Failure.h"
#include "opendata/FeedFolder.h"
#include "opendata/GtfsImport.h"

namespace {

using opendata::FareSources;
using opendata::FareVersion;
using opendata::FeedFiles;

// Route 1 (駅前線) of the network "city" from 駅前 and 本町 (area A) by 市役所前 (B) to 病院前
// (C) and back, with cash, IC and child fares for each pair of areas.
FeedFiles faresV2Feed() {
    // The folder is read anew on each call, so a case can edit its copy without changing the feed
    // another case sees.
    return opendata::ReadFeedFolder(QStringLiteral(FAREBOARD_FARES_V2_FEED_DIR));
}

// The same feed with a flat fare of 200 yen in fare_attributes.txt and fare_rules.txt.
FeedFiles withRules(FeedFiles files) {
    // Assigning through the key adds the file or replaces it whole. The parameter is a copy, so
    // the caller's feed keeps its own files.
    files[u"fare_attributes.txt"_qs] =
        "fare_id,price,currency_type,payment_method,transfers\n"
        "F1,200,JPY,0,0\n";
    // The rule names route R1 and no zones, so it prices each ride of that route at 200, the way
    // back included.
    files[u"fare_rules.txt"_qs] = "fare_id,route_id\nF1,R1\n";
    return files;
}

// Takes stop_areas.txt away with the leg rules, so 駅前 and 本町 are no longer joined by area A. That
// is why feeds built with this give the way out the tickets 1, 2, 3, 4 and not 1, 1, 2, 3.
FeedFiles withoutLegRules(FeedFiles files) {
    for (const char* name : {"fare_leg_rules.txt", "fare_products.txt", "fare_media.txt",
                             "rider_categories.txt", "stop_areas.txt"})
        files.erase(QString::fromLatin1(name));
    return files;
}

// One expected fare. The column is the ticket number, so with tickets 1, 1, 2, 3 the cell {4, 2,
// 180, 178} is what the holder of ticket 2, issued at the third stop in area B, pays at the fourth
// stop in area C.
struct Cell {
    int stop;  // from 1, on the way out
    int column;
    qint16 cash;
    qint16 ic;  // 0 where the import writes no IC fares
};

struct LegCase {
    const char* name;
    // A function and not the files themselves, so the feed is read and edited when its case runs,
    // not when the list of cases is built.
    std::function<FeedFiles()> feed;
    // The version asked for decides between the two sources when a feed has both. A feed of leg
    // rules alone gives its leg fares even when V1 is asked for.
    FareVersion version;
    // The source the cash fares are expected to come from. IC fares come from the leg rules even
    // where this is Rules.
    FareSources::From cash;
    // Whether the feed holds fare_rules.txt and fare_leg_rules.txt together.
    bool both;
    // The ticket number issued at each stop, in stop order. Neighbouring stops of one area issue
    // the same number when the leg rules give the cash fares.
    std::vector<qint16> tickets;
    std::vector<Cell> cells;
    // Product rows of other rider categories, left for the board to work out.
    int otherRiderRows;
    // Counts the rules that name a timeframe group, whether or not their fare ends up in a cell.
    int timeframeRules;
    bool refused;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of LegCase.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const LegCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class LegRules : public testing::TestWithParam<LegCase> {};

// Imports the feed of the case and compares the way out cell by cell, then the notes and the
// refusal. Cells that a case does not list are not checked.
TEST_P(LegRules, GiveTheCashAndIcFaresOfEachCell) {
    const LegCase& c = GetParam();
    const opendata::FeedImport imported = opendata::ImportFeed(c.feed(), false, {}, c.version);
    // The way out and the way back are a route each. An assertion that stops the test here keeps
    // front() below from being called on an empty list.
    ASSERT_EQ(imported.Routes.size(), 2u);
    const opendata::ImportedRoute& route = imported.Routes.front();
    // The stops of the cells are counted along the way out, so the comparison makes sense only if
    // the first route is that one.
    ASSERT_EQ(route.Number, 1);
    EXPECT_EQ(imported.Fares.Cash, c.cash);
    EXPECT_EQ(imported.Fares.BothVersions, c.both);
    // A case expects IC stops as soon as one of its cells has an IC value other than 0. A cell of
    // -1 counts too: it stands for an IC table that exists but has no fare there.
    const bool ic =
        std::any_of(c.cells.begin(), c.cells.end(), [](const Cell& cell) { return cell.ic != 0; });
    // The IC table is either empty or as long as the cash table; the loops below index both with
    // the same k.
    ASSERT_EQ(route.IcStops.size(), ic ? route.Stops.size() : 0u);
    for (size_t k = 0; k < c.tickets.size(); ++k) {
        EXPECT_EQ(route.Stops.at(k).TicketNumber, c.tickets[k]) << "stop " << k + 1;
        // IC stops carry the ticket numbers of the cash stops even where the cash fares come from
        // the other source, so that a column means the same ticket in both tables.
        if (ic) {
            EXPECT_EQ(route.IcStops.at(k).TicketNumber, c.tickets[k]) << "stop " << k + 1;
            EXPECT_EQ(route.IcStops.at(k).StopName, route.Stops.at(k).StopName);
        }
    }
    for (const Cell& cell : c.cells) {
        const size_t k = size_t(cell.stop - 1);
        EXPECT_EQ(route.Stops.at(k).Column(cell.column), cell.cash)
            << "stop " << cell.stop << " column " << cell.column;
        if (ic) {
            EXPECT_EQ(route.IcStops.at(k).Column(cell.column), cell.ic)
                << "IC: stop " << cell.stop << " column " << cell.column;
        }
    }
    EXPECT_EQ(imported.Fares.Notes.OtherRiderRows, c.otherRiderRows);
    EXPECT_EQ(imported.Fares.Notes.TimeframeRules, c.timeframeRules);
    // The refusal is a text that is empty when the fares are accepted. It is judged apart from the
    // import, which still returns its cells, so a refused case can check them as well.
    EXPECT_EQ(!opendata::FareRefusal(imported).isEmpty(), c.refused)
        << opendata::FareRefusal(imported).toStdString();
}

// The cells of the way out where the leg rules give the cash fares: 駅前 and 本町 share area A.
const std::vector<Cell> legCells = {
    {1, 1, 180, 178}, {2, 1, 180, 178}, {3, 1, 220, 217}, {3, 2, 180, 178},
    {4, 1, 260, 257}, {4, 2, 180, 178}, {4, 3, 180, 178},
};

// In the cases with both sources, tickets are numbered by the source of the cash fares. With the
// rules, 本町 issues its own ticket 2, and the IC fare at stop 3 for that ticket is A to B, 217.
// With the leg rules, ticket 2 is issued in area B, so the same cell is B to B, 178.
INSTANTIATE_TEST_SUITE_P(
    Feeds, LegRules,
    testing::Values(
        // Stops without a zone are a zone each.
        LegCase{"RulesAlone",
                [] { return withRules(withoutLegRules(faresV2Feed())); },
                FareVersion::V1,
                FareSources::Rules,
                false,
                {1, 2, 3, 4},
                {{1, 1, 200, 0}, {3, 2, 200, 0}, {4, 1, 200, 0}, {4, 4, 200, 0}},
                0,
                0,
                false},
        LegCase{"LegRulesAloneByAreaInCashAndByIcCard",
                faresV2Feed,
                FareVersion::V1,
                FareSources::LegRules,
                false,
                {1, 1, 2, 3},
                legCells,
                4,
                0,
                false},
        // The IC fare of a ticket is the one from the stop that issued it.
        LegCase{"BothTakeTheRulesForCashAndTheLegRulesForIc",
                [] { return withRules(faresV2Feed()); },
                FareVersion::V1,
                FareSources::Rules,
                true,
                {1, 2, 3, 4},
                {{2, 1, 200, 178}, {3, 2, 200, 217}, {4, 1, 200, 257}, {4, 3, 200, 178}},
                4,
                0,
                false},
        LegCase{"BothTakeTheLegRulesWhenAsked",
                [] { return withRules(faresV2Feed()); },
                FareVersion::V2,
                FareSources::LegRules,
                true,
                {1, 1, 2, 3},
                legCells,
                4,
                0,
                false},
        // 病院前 is a pole of the station 病院, which is in area C.
        LegCase{"NetworksOfRouteNetworksAndAreasOfAStation",
                [] {
                    FeedFiles files = faresV2Feed();
                    // Rewritten without a network column, so that the network of R1 can come from
                    // route_networks.txt alone.
                    files[u"routes.txt"_qs] = "route_id,route_short_name\nR1,1\n";
                    files[u"route_networks.txt"_qs] = "network_id,route_id\ncity,R1\n";
                    files[u"stops.txt"_qs] = QStringLiteral(
                                                 "stop_id,stop_name,parent_station\n"
                                                 "S1,駅前,\nS2,本町,\nS3,市役所前,\n"
                                                 "ST,病院,\nS4,病院前,ST\n")
                                                 .toUtf8();
                    // Area C now names the station and no longer the pole, so 病院前 gets its area
                    // through parent_station. The cells must stay those of legCells.
                    files[u"stop_areas.txt"_qs].replace("C,S4", "C,ST");
                    return files;
                },
                FareVersion::V1,
                FareSources::LegRules,
                false,
                {1, 1, 2, 3},
                legCells,
                4,
                0,
                false},
        // Without a default category, the child's rows are fares of their own: the adult's
        // have no category.
        LegCase{"ProductsWithoutACategoryAreTheDefaultRiders",
                [] {
                    FeedFiles files = faresV2Feed();
                    files[u"rider_categories.txt"_qs] =
                        "rider_category_id,rider_category_name\nchild,小児\n";
                    // Empties the category of each adult row, while the child rows keep theirs.
                    // The count of rows for other riders therefore stays at 4.
                    files[u"fare_products.txt"_qs].replace(",adult,", ",,");
                    return files;
                },
                FareVersion::V1,
                FareSources::LegRules,
                false,
                {1, 1, 2, 3},
                legCells,
                4,
                0,
                false},
        // 病院前 can be reached from area A with a coupon ticket alone.
        LegCase{"ARuleWithoutACashOrIcFareIsRefused",
                [] {
                    FeedFiles files = faresV2Feed();
                    // The product has a price, but its medium is neither cash nor IC, so A to C
                    // ends as -1 in both tables while the cells at the other stops keep their
                    // fares.
                    files[u"fare_products.txt"_qs] += "coupon,回数券,adult,ticket,250,JPY\n";
                    // The replacement does nothing, and reports nothing, if the text is not found,
                    // so it has to match the sample feed's row exactly.
                    files[u"fare_leg_rules.txt"_qs].replace("L3,city,A,C,far",
                                                            "L3,city,A,C,coupon");
                    return files;
                },
                FareVersion::V1,
                FareSources::LegRules,
                false,
                {1, 1, 2, 3},
                {{3, 1, 220, 217}, {4, 1, -1, -1}, {4, 2, 180, 178}},
                4,
                0,
                true},
        // With rule_priority an empty column matches any value, and the higher priority
        // stands; a rule for some hours stands only where no rule for all day does.
        LegCase{"PrioritiesAndTimeframes",
                [] {
                    FeedFiles files = faresV2Feed();
                    // A to B matches the first rule and the last, both of priority 0; the last is
                    // for peak hours, so the all-day near stands with 180. A to C matches three:
                    // priority 1 beats the near rule, and of the two left the all-day far stands
                    // with 260. B to C matches the first rule alone, 180. Two rules name a
                    // timeframe, hence the count of 2.
                    files[u"fare_leg_rules.txt"_qs] =
                        "network_id,from_area_id,to_area_id,from_timeframe_group_id,"
                        "fare_product_id,rule_priority\n"
                        "city,,,,near,0\n"
                        "city,A,C,peak,middle,1\n"
                        "city,A,C,,far,1\n"
                        "city,,B,peak,middle,0\n";
                    return files;
                },
                FareVersion::V1,
                FareSources::LegRules,
                false,
                {1, 1, 2, 3},
                {{2, 1, 180, 178}, {3, 1, 180, 178}, {4, 1, 260, 257}, {4, 2, 180, 178}},
                4,
                2,
                false}),
    [](const testing::TestParamInfo<LegCase>& info) { return std::string(info.param.name); });

// A row that spoils one file of an otherwise good feed, and the whole message expected for it.
struct BadLegCase {
    const char* name;
    const char* file;
    // Appended to the end of the file, so the line number in the message is the sample file's
    // length plus the rows added. A row added to the sample leg rules, products or stop areas
    // shifts the numbers expected below.
    QByteArray line;
    const char* message;
};

void PrintTo(const BadLegCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class BadLegRules : public testing::TestWithParam<BadLegCase> {};

// The message is compared whole, so a change of wording, file name or line number fails the case.
TEST_P(BadLegRules, AreRefusedWithFileAndLine) {
    FeedFiles files = faresV2Feed();
    files[QString::fromLatin1(GetParam().file)] += GetParam().line;
    try {
        opendata::ImportFeed(files);
        // Reached only when the import did not throw; without it a fault that went unnoticed would
        // pass.
        ADD_FAILURE() << "imported";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description(), QString::fromUtf8(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadLegRules,
    testing::Values(
        BadLegCase{"UnknownProduct", "fare_leg_rules.txt", "L10,city,A,B,gold\n",
                   "fare_leg_rules.txt line 11: unknown fare_product_id \"gold\""},
        BadLegCase{"AmountNotWholeYen", "fare_products.txt", "odd,端数,adult,cash,12.5,JPY\n",
                   "fare_products.txt line 12: amount \"12.5\" is not a whole number of yen from "
                   "0 to 32767"},
        BadLegCase{"UnknownMedium", "fare_products.txt", "odd,端数,adult,phone,120,JPY\n",
                   "fare_products.txt line 12: unknown fare_media_id \"phone\""},
        BadLegCase{"UnknownStopOfAnArea", "stop_areas.txt", "D,S9\n",
                   "stop_areas.txt line 6: unknown stop_id \"S9\""},
        // 駅前 is in area A already.
        BadLegCase{"StopInMoreAreasThanItsRidesLookAt", "stop_areas.txt",
                   [] {
                       QByteArray rows;
                       for (int area = 1; area <= 16; ++area)
                           rows += "X" + QByteArray::number(area) + ",S1\n";
                       return rows;
                   }(),
                   "stop_areas.txt line 21: stop_id \"S1\" is in more than 16 areas"},
        // L2 is the first rule from A to B.
        BadLegCase{"MoreRulesOfOneNetworkAndPairOfAreasThanRidesLookAt", "fare_leg_rules.txt",
                   QByteArray("L,city,A,B,near\n").repeated(64),
                   "fare_leg_rules.txt line 74: more than 64 rules for one network, from_area_id "
                   "and to_area_id"}),
    [](const testing::TestParamInfo<BadLegCase>& info) { return std::string(info.param.name); });

TEST(BadLegRulesHeader, OfMoreColumnsThanTheFormatHasIsRefused) {
    FeedFiles files = faresV2Feed();
    files[u"fare_media.txt"_qs] = "fare_media_id,fare_media_name,fare_media_type,x\n";
    try {
        opendata::ImportFeed(files);
        ADD_FAILURE() << "imported";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description(),
                  u"fare_media.txt line 1: more than the 3 columns a feed's fare_media.txt has"_qs);
    }
}

using GtfsFaresVerb = FareToolRun;

// Runs the verb on a feed with both sources, once asking for v2 and once with no version named,
// and checks both the line that tells which was taken and the files written. The way back of route
// 1 is written as route 50001, with its IC fares in a file of the same name ending in "ic".
TEST_F(GtfsFaresVerb, WritesTheIcFaresBesideTheCashFaresAndSaysWhichItTook) {
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), withRules(faresV2Feed())));
    ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out"), "--fares", "v2"}),
              FareTool::Success)
        << err.toStdString();
    // The text starts and ends with a line break, so it must be a whole line of the output.
    EXPECT_TRUE(
        out.contains(u"\nfares: the feed gives both versions; the fare files hold those "
                     u"of fare_leg_rules.txt (Fares v2), as --fares v2 asks\n"_qs))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains(u"\n4 fares of fare_products.txt are for the rider categories 小児: "
                     u"not written, the board works out child fares itself\n"_qs))
        << out.toStdString();
    const fares::FareFileContents cash = fares::ReadFareBytes(read("out/50001.hy3"));
    const fares::FareFileContents ic = fares::ReadFareBytes(read("out/50001ic.hy3"));
    ASSERT_EQ(cash.Records.size(), 4u);
    ASSERT_EQ(ic.Records.size(), 4u);
    // The way back: 病院前 (C), 市役所前 (B), 本町 and 駅前 (A).
    EXPECT_EQ(cash.Records[3].Column(1), 260);
    // The fourth record is 駅前, and column 1 is the ticket issued at 病院前: C to A, 260 in cash and
    // 257 by IC card.
    EXPECT_EQ(ic.Records[3].Column(1), 257);
    EXPECT_EQ(ic.Records[3].StopName, cash.Records[3].StopName);

    ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("v1")}), FareTool::Success)
        << err.toStdString();
    EXPECT_TRUE(
        out.contains(u"\nfares: the feed gives both versions; the fare files hold those "
                     u"of fare_rules.txt (Fares v1), --fares v2 takes "
                     u"fare_leg_rules.txt\n"_qs))
        << out.toStdString();
    // With no version named, the cash fare is the flat 200 of fare_rules.txt, while the IC file
    // still has the leg rules' 257 for A to C.
    EXPECT_EQ(fares::ReadFareBytes(read("v1/1.hy3")).Records[3].Column(1), 200);
    EXPECT_EQ(fares::ReadFareBytes(read("v1/1ic.hy3")).Records[3].Column(1), 257);
}

// Where the last import into the folder wrote IC fares, they would be set with the new cash fares.
TEST_F(GtfsFaresVerb, AFeedOfCashFaresAloneLeavesNoIcFile) {
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("v2"), faresV2Feed()));
    ASSERT_TRUE(
        TestFeed::WriteFolder(dir.filePath("v1"), withRules(withoutLegRules(faresV2Feed()))));
    ASSERT_EQ(run({"gtfs", dir.filePath("v2"), "--out", dir.filePath("out")}), FareTool::Success)
        << err.toStdString();
    // Makes sure there was an IC file to remove. Without this the checks for its absence after the
    // second import could pass for the wrong reason.
    ASSERT_TRUE(QFile::exists(dir.filePath("out/1ic.hy3")));
    ASSERT_EQ(run({"gtfs", dir.filePath("v1"), "--out", dir.filePath("out")}), FareTool::Success)
        << err.toStdString();
    // Both imports write to the same folder, so the cash file now holds the flat fare of the
    // second feed in place of the first one's.
    EXPECT_EQ(fares::ReadFareBytes(read("out/1.hy3")).Records[3].Column(1), 200);
    EXPECT_FALSE(QFile::exists(dir.filePath("out/1ic.hy3")));
    EXPECT_FALSE(QFile::exists(dir.filePath("out/50001ic.hy3")));
    // The line about versions is printed for a feed with both sources; this one has the rules
    // alone.
    EXPECT_FALSE(out.contains(u"fares: "_qs)) << out.toStdString();
    EXPECT_TRUE(out.contains(
        u"\nremoved 2 IC fare files of the last import: their routes have no IC fares now\n"_qs))
        << out.toStdString();
}

// IC cells without a fare are named; a route without any has no IC fare file.
TEST_F(GtfsFaresVerb, IcFaresMissingAreNamedAndARouteWithoutAnyHasNoIcFile) {
    FeedFiles files = faresV2Feed();
    // The way back and route 2 of the network "town" pay cash alone.
    files[u"fare_products.txt"_qs] += "cashonly,現金のみ,adult,cash,200,JPY\n";
    QByteArray& rules = files[u"fare_leg_rules.txt"_qs];
    // Turns the three rules from C to B, B to A and C to A into cash-only ones. Rides within one
    // area keep their IC fares, so the way back still has some and gets its IC file.
    rules.replace("L7,city,C,B,near", "L7,city,C,B,cashonly")
        .replace("L8,city,B,A,middle", "L8,city,B,A,cashonly")
        .replace("L9,city,C,A,far", "L9,city,C,A,cashonly");
    rules += "L10,town,A,A,cashonly\n";
    files[u"routes.txt"_qs] += "R2,A,2,本町線,3,town\n";
    files[u"trips.txt"_qs] += "R2,WD,T3,本町,0\n";
    files[u"stop_times.txt"_qs] += "T3,10:00:00,10:00:00,S1,1\nT3,10:03:00,10:03:00,S2,2\n";
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), files));
    ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out")}), FareTool::Success)
        << err.toStdString();
    // The way back issues tickets 1, 2, 3, 3, which makes 1 + 2 + 3 + 3 = 9 cells. Without an IC
    // fare are C to B at the second stop, and C to A and B to A at each of the last two: 1 + 2 + 2
    // = 5.
    EXPECT_TRUE(
        out.contains(u"\nroute 50001 (R1/1 病院前 - 駅前): 5 of 9 IC fare cells have no "
                     u"fare and show -1\n"_qs))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"\n1 routes have no IC fare at all: they have no IC fare file\n"_qs))
        << out.toStdString();
    // Both stops of route 2 are in area A, so its one rule, A to A in "town", gives the cash fare
    // of 200.
    EXPECT_EQ(fares::ReadFareBytes(read("out/2.hy3")).Records[1].Column(1), 200);
    EXPECT_FALSE(QFile::exists(dir.filePath("out/2ic.hy3")));
    const fares::FareFileContents back = fares::ReadFareBytes(read("out/50001ic.hy3"));
    ASSERT_EQ(back.Records.size(), 4u);
    // 市役所前 from 病院前, and from itself.
    EXPECT_EQ(back.Records[1].Column(1), -1);
    // Ticket 2 is issued at 市役所前 itself, and the ride within area B kept its IC fare.
    EXPECT_EQ(back.Records[1].Column(2), 178);
}

// Fares the board cannot show, or none at all, are said in one line and written only when asked.
TEST_F(GtfsFaresVerb, MissingOrUnmappedFaresAreWrittenOnlyWhenAllowed) {
    FeedFiles unmapped = faresV2Feed();
    unmapped[u"fare_products.txt"_qs] += "coupon,回数券,adult,ticket,250,JPY\n";
    unmapped[u"fare_leg_rules.txt"_qs].replace("L3,city,A,C,far", "L3,city,A,C,coupon");
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("unmapped"), unmapped));
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("none"), withoutLegRules(faresV2Feed())));
    const QString unmappedLine =
        u"fare_leg_rules.txt: 1 rules give no fare the board shows, their products having no "
        u"cash or IC fare for the default rider category (the first: coupon)"_qs;
    const QString noneLine =
        u"the feed has no fares: neither fare_attributes.txt nor fare_leg_rules.txt"_qs;
    // The feed without any fares comes last, because the check after the loop reads the output of
    // the last run.
    for (const auto& [feed, line] : {std::pair{"unmapped", unmappedLine}, {"none", noneLine}}) {
        SCOPED_TRACE(feed);
        const QString outDir = dir.filePath(QStringLiteral("out-") + QLatin1String(feed));
        EXPECT_EQ(run({"gtfs", dir.filePath(QLatin1String(feed)), "--out", outDir}),
                  FareTool::BadData);
        // The error is compared whole, so a refusal must print this one line and nothing else.
        EXPECT_EQ(err, dir.filePath(QLatin1String(feed)) + u": "_qs + line +
                           u"; nothing is written (--allow-missing-fares writes -1 where there "
                           u"is no fare)\n"_qs);
        // Must come before the second run, which creates the same folder. A refused import may not
        // even leave an empty one.
        EXPECT_FALSE(QDir(outDir).exists());
        EXPECT_EQ(run({"gtfs", dir.filePath(QLatin1String(feed)), "--out", outDir,
                       "--allow-missing-fares"}),
                  FareTool::Success)
            << err.toStdString();
        EXPECT_TRUE(out.contains(u"\n"_qs + line + u"\n"_qs)) << out.toStdString();
        EXPECT_TRUE(QFile::exists(outDir + u"/1.hy3"_qs));
    }
    // Without areas the way out issues tickets 1, 2, 3, 4, which makes 1 + 2 + 3 + 4 = 10 cells.
    // The ticket first issued at the last stop is not counted, as nobody boards there, so 9
    // remain.
    EXPECT_TRUE(out.contains(u"route 1 (R1/0 駅前 - 病院前): 9 of 9 fare cells have no fare"_qs))
        << out.toStdString();
}

// Tells two errors apart: a version the feed cannot give is bad data, while a version the tool
// does not know is wrong usage, with an exit code of its own.
TEST_F(GtfsFaresVerb, FaresV2OfAFeedWithoutLegRulesIsRefused) {
    ASSERT_TRUE(
        TestFeed::WriteFolder(dir.filePath("feed"), withRules(withoutLegRules(faresV2Feed()))));
    EXPECT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out"), "--fares", "v2"}),
              FareTool::BadData);
    EXPECT_TRUE(err.endsWith(u": --fares v2: the feed has no fare_leg_rules.txt\n"_qs))
        << err.toStdString();
    EXPECT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out"), "--fares", "v3"}),
              FareTool::UsageOrAccess);
}

}  // namespace
