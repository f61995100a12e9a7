#include <gtest/gtest.h>

#include "opendata/RouteNumbers.h"

namespace {

using opendata::NumberRequest;

struct NumberCase {
    const char* name;
    std::vector<NumberRequest> requests;
    std::vector<int> numbers;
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

class RouteNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(RouteNumbers, MainPatternsByNameAndWayOthersTheNextFree) {
    EXPECT_EQ(opendata::AssignRouteNumbers(GetParam().requests), GetParam().numbers);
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
            "WrapsAfterTheLast", {out(u"99999"), other(out(u"99999")), out(u"1")}, {99999, 2, 1}}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace
