#include <gtest/gtest.h>

#include "opendata/RouteNumbers.h"

namespace {

using opendata::NumberRequest;

struct NumberCase {
    const char* name;
    std::vector<NumberRequest> requests;
    std::vector<int> numbers;
    // The numbers of the last import's table.
    std::vector<int> reserved = {};
};

void PrintTo(const NumberCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

NumberRequest out(const char16_t* name) {
    return NumberRequest{QString::fromUtf16(name), false, true, -1};
}
NumberRequest back(const char16_t* name) {
    return NumberRequest{QString::fromUtf16(name), true, true, -1};
}
// A pattern other than the main one of its name and way, or a later part of `previousPart`.
NumberRequest other(NumberRequest request, int previousPart = -1) {
    request.Main = false;
    request.PreviousPart = previousPart;
    return request;
}
// Files that had the number `number` at the last import.
NumberRequest kept(NumberRequest request, int number) {
    request.Kept = number;
    return request;
}

class RouteNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(RouteNumbers, MainPatternsByNameAndWayOthersTheNextFree) {
    EXPECT_EQ(opendata::AssignRouteNumbers(GetParam().requests, GetParam().reserved),
              GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RouteNumbers,
    testing::Values(
        NumberCase{"NumbersKept", {out(u"10"), out(u"20")}, {10, 20}},
        NumberCase{"OtherPatternTakesTheNextFree", {out(u"10"), other(out(u"10"))}, {10, 11}},
        NumberCase{"LaterMainKeepsItsOwnNumber",
                   {out(u"10"), other(out(u"10")), out(u"11")},
                   {10, 12, 11}},
        NumberCase{"WayBackIsFiftyThousandOn",
                   {out(u"10"), back(u"10"), other(back(u"10"))},
                   {10, 50010, 50011}},
        NumberCase{"WayBackOfANumberAbove49999FollowsTheWayOut",
                   {out(u"60000"), back(u"60000")},
                   {60000, 60001}},
        NumberCase{"NamesThatAreNoNumberCountFromOne", {out(u"循環"), out(u"A1")}, {1, 2}},
        NumberCase{"NameKeepsItsBaseBothWays",
                   {out(u"循環"), back(u"急行"), back(u"循環"), out(u"急行")},
                   {1, 50002, 50001, 2}},
        NumberCase{"BaseIsFreeBothWays", {back(u"1"), out(u"循環")}, {50001, 2}},
        NumberCase{"PartFollowsThePartBefore",
                   {out(u"循環"), other(out(u"循環"), 0), out(u"2")},
                   {1, 3, 2}},
        NumberCase{"LeadingZeros", {out(u"010")}, {10}},
        NumberCase{"OutsideTheKeypadRange", {out(u"0"), out(u"100000"), out(u"-5")}, {1, 2, 3}},
        NumberCase{"FullWidthDigitsAreAName", {out(u"５"), out(u"5")}, {1, 5}},
        NumberCase{
            "WrapsAfterTheLast", {out(u"99999"), other(out(u"99999")), out(u"1")}, {99999, 2, 1}},
        // A number learnt at the last import stays, wherever the rules would put the file now.
        NumberCase{"KeptNumbersStay",
                   {out(u"10"), kept(other(out(u"10")), 12), kept(out(u"20"), 11)},
                   {10, 12, 11},
                   {11, 12}},
        NumberCase{"ANumberOfTheLastImportGoesToNoOtherFile",
                   {out(u"10"), other(out(u"10")), out(u"11")},
                   {10, 13, 11},
                   {12}},
        NumberCase{"ANumberKeptTwiceGoesToTheFirst",
                   {kept(out(u"10"), 10), kept(other(out(u"10")), 10)},
                   {10, 11},
                   {10}},
        // The way back of a name new to the feed takes the base the way out kept.
        NumberCase{"TheOtherWayOfAKeptBase",
                   {back(u"循環"), kept(out(u"循環"), 7), out(u"急行")},
                   {50007, 7, 1},
                   {7}}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

using opendata::ListedRoute;

ListedRoute row(int number, const char* routeId, const char* firstStop, const char* stops,
                const char* headsign = "駅前") {
    return ListedRoute{number,
                       QString::fromUtf8(routeId),
                       u"5"_qs,
                       QString::fromUtf8(firstStop),
                       u"市役所"_qs,
                       QString::fromUtf8(headsign),
                       QString::fromUtf8(stops),
                       QString::fromUtf8(stops),
                       QString()};
}

// The runs of the last import's table are known again by what the table says of them, the
// closest likeness first.
TEST(ListedNumbers, NameTheSameRunsOfTheLastImport) {
    const std::vector<ListedRoute> listed = {
        row(5, "R", "駅前", "8"),         row(6, "R", "駅前", "6"), row(7, "R", "本町", "4"),
        row(8, "R", "本町", "4", "本町"), row(9, "Q", "港", "3"),   row(50009, "Q", "空港", "3"),
    };
    const std::vector<ListedRoute> routes = {
        row(0, "R", "本町", "4", "本町"),  // as it was
        row(0, "R", "駅前", "6"),          // as it was, though a run of more stops comes first
        row(0, "R", "駅前", "9"),          // a stop more than 8 had
        row(0, "R2", "港", "3"),           // route 9 under a new route_id
        row(0, "R", "駅前", "10"),         // new
    };
    std::vector<ListedRoute> vanished;
    EXPECT_EQ(opendata::FindListedNumbers(listed, routes, vanished),
              (std::vector<int>{8, 6, 5, 9, 0}));
    ASSERT_EQ(vanished.size(), 2u);
    EXPECT_EQ(vanished[0].Number, 7);
    EXPECT_EQ(vanished[1].Number, 50009);
}

}  // namespace
