#include <gtest/gtest.h>

#include "TestFeed.h"
#include "opendata/GtfsImport.h"

namespace {

struct Cell {
    int stop;  // from 1
    int column;
    qint16 fare;
};

struct ChoiceCase {
    const char* name;
    std::vector<QByteArray> zones;
    QByteArray rules;
    std::vector<Cell> cells;
    int severalFareCells;
    // Of the cells a rider meets: not the ticket first issued at the last stop, which shows
    // -1 where the feed has no fare from a zone to itself.
    int missingFarePairs;
    int ownZoneCells = 0;
};

void PrintTo(const ChoiceCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FareChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(FareChoice, FollowsTheFeedsRulesAndCountsWhatItChose) {
    const ChoiceCase& c = GetParam();
    const opendata::FeedImport imported =
        opendata::ImportFeed(TestFeed::LineFeed(c.zones, c.rules));
    ASSERT_EQ(imported.Routes.size(), 1u);
    const opendata::ImportedRoute& route = imported.Routes.front();
    for (const Cell& cell : c.cells)
        EXPECT_EQ(route.Stops.at(size_t(cell.stop - 1)).Column(cell.column), cell.fare)
            << "stop " << cell.stop << " column " << cell.column;
    EXPECT_EQ(route.SeveralFareCells, c.severalFareCells);
    EXPECT_EQ(route.MissingFarePairs, c.missingFarePairs);
    EXPECT_EQ(route.OwnZoneCells, c.ownZoneCells);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FareChoice,
    testing::Values(
        // Any route from A to B, and route R from A anywhere: both name two, the first wins.
        ChoiceCase{"EqualRulesTakeTheFirstInTheFeed",
                   {"A", "B"},
                   "F100,,A,B,\nF150,R,A,,\n",
                   {{1, 1, 150}, {2, 1, 100}, {2, 2, -1}},
                   1,
                   0},
        ChoiceCase{"TheRuleNamingMoreWinsWhereverItIs",
                   {"A", "B"},
                   "F100,,A,B,\nF200,R,A,B,\nF250,R,A,B,\n",
                   {{1, 1, 200}, {2, 1, 200}},
                   1,
                   0,
                   1},
        ChoiceCase{"OnePriceTwiceIsNoChoice",
                   {"A", "B"},
                   "F100,R,,,\nF100,,A,B,\n",
                   {{1, 1, 100}, {2, 1, 100}, {2, 2, 100}},
                   0,
                   0},
        // A fare for rides through zone Z9 alone applies to no ride of this route.
        ChoiceCase{"ContainedZoneTheRideNeverEnters",
                   {"A", "B", "C"},
                   "F900,,,,Z9\n",
                   {{2, 1, -1}, {3, 1, -1}, {3, 3, -1}},
                   0,
                   5},
        // F300 is for rides through A, B and C: A to C, never A to B or B to C.
        ChoiceCase{"FareOfExactlyTheZonesPassed",
                   {"A", "B", "C"},
                   "F300,R,,,A\nF300,R,,,B\nF300,R,,,C\nF100,R,,,\n",
                   {{1, 1, 100}, {2, 1, 100}, {3, 1, 300}, {3, 2, 100}, {3, 3, 100}},
                   1,
                   0},
        // The run comes back to B. The feed gives a rule for each ride between two zones:
        // A to B twice, to the first B and on to the second, and B to D twice, from each B.
        // The rules of each pair are as many as its rides, so each ride takes its own in the
        // order of the run; C to B has two rules for one ride, and takes the first.
        ChoiceCase{"ALoopsRidesBetweenTwoZonesTakeTheirOwnRulesInOrder",
                   {"A", "B", "C", "B", "D"},
                   "F150,R,A,B,\nF250,R,A,B,\nF120,R,B,C,\nF170,R,C,B,\nF190,R,C,B,\n"
                   "F300,R,B,D,\nF200,R,B,D,\n",
                   {{2, 1, 150},
                    {4, 1, 250},
                    {3, 2, 120},
                    {4, 3, 170},
                    {5, 2, 300},
                    {5, 4, 200},
                    // The ticket just issued at each B: the lowest fare of its own later rides.
                    {2, 2, 120},
                    {4, 4, 200}},
                   1,
                   4,
                   4},
        // Every stop its own zone and no fare from a zone to itself: the ticket just issued
        // shows the least a rider boarding there pays, where a later stop has a fare.
        ChoiceCase{"TicketJustIssuedShowsTheLowestLaterFare",
                   {"A", "B", "C", "D"},
                   "F200,R,A,C,\nF150,R,A,B,\nF210,R,A,D,\nF170,R,B,C,\nF240,R,C,D,\n",
                   {{1, 1, 150}, {2, 1, 150}, {2, 2, 170}, {3, 3, 240}, {4, 1, 210}, {4, 4, -1}},
                   0,
                   1,
                   3}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

struct GapCase {
    const char* name;
    std::vector<QByteArray> zones;
    QByteArray rules;
    int issuedCells;
    int cellsWithoutFare;
    int missingFarePairs;
};

void PrintTo(const GapCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FareGaps : public testing::TestWithParam<GapCase> {};

TEST_P(FareGaps, AreCountedInTheCellsARiderMeets) {
    const GapCase& c = GetParam();
    const opendata::ImportedRoute route =
        opendata::ImportFeed(TestFeed::LineFeed(c.zones, c.rules)).Routes.at(0);
    EXPECT_EQ(route.IssuedCells, c.issuedCells);
    EXPECT_EQ(route.CellsWithoutFare, c.cellsWithoutFare);
    EXPECT_EQ(route.MissingFarePairs, c.missingFarePairs);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FareGaps,
    testing::Values(
        // Nobody boards at the last stop: the ticket it issues is no gap in a complete feed.
        GapCase{"TicketOfTheLastStopAlone",
                {"A", "B", "C"},
                "F100,R,A,B,\nF150,R,A,C,\nF120,R,B,C,\n",
                5,
                0,
                0},
        // The last zone's ticket is issued at the stop before too: a ride from it to the last
        // stop has no fare.
        GapCase{"LastZoneOfTwoStops", {"A", "B", "B"}, "F100,R,A,B,\n", 5, 2, 1},
        GapCase{"NoRules", {"A", "B"}, "", 2, 2, 2}),
    [](const testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

// Zones named in falling order, or the same zone again and again, make the same set; a set of
// more zones than a ride of one fare table passes through applies to no ride.
TEST(ZoneSets, MatchRidesThroughExactlyTheirZones) {
    opendata::FareRules rules;
    opendata::RideZones all;
    for (int z = opendata::MaxRideZones; z >= 0; --z) {
        const QByteArray zone = "z" + QByteArray::number(z).rightJustified(2, '0');
        if (z < opendata::MaxRideZones) {
            rules.add("F1", "R1", "", "", zone, 100);
            opendata::AddRideZone(all, zone);
        }
        rules.add("F2", "R2", "", "", zone, 200);
        rules.add("F3", "R3", "", "", "z00", 300);
    }
    EXPECT_EQ(rules.find("R1", "z00", "z31", all).Price, 100);
    opendata::RideZones fewer = all;
    fewer.pop_back();
    EXPECT_EQ(rules.find("R1", "z00", "z30", fewer).Price, std::nullopt);
    opendata::RideZones more = all;
    opendata::AddRideZone(more, "z32");
    EXPECT_EQ(rules.find("R2", "z00", "z32", more).Price, std::nullopt);
    EXPECT_EQ(rules.find("R3", "z00", "z00", {"z00"}).Price, 300);
}

}  // namespace
