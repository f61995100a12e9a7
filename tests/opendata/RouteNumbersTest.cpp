#include <gtest/gtest.h>

#include "opendata/RouteNumbers.h"

namespace {

struct NumberCase {
    const char* name;
    std::vector<QString> wanted;
    std::vector<int> numbers;
};

class RouteNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(RouteNumbers, NameWhenFreeElseTheNextFree) {
    EXPECT_EQ(OpenData::AssignRouteNumbers(GetParam().wanted), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RouteNumbers,
    testing::Values(
        NumberCase{"NumbersKept", {u"10"_qs, u"20"_qs}, {10, 20}},
        NumberCase{"RepeatedNameTakesTheNextFree", {u"10"_qs, u"10"_qs}, {10, 11}},
        NumberCase{"LaterRouteKeepsItsOwnNumber", {u"10"_qs, u"10"_qs, u"11"_qs}, {10, 12, 11}},
        NumberCase{"NamesThatAreNoNumberCountFromOne", {u"循環"_qs, u"A1"_qs}, {1, 2}},
        NumberCase{"LeadingZeros", {u"010"_qs}, {10}},
        NumberCase{"OutsideTheKeypadRange", {u"0"_qs, u"100000"_qs, u"-5"_qs}, {1, 2, 3}},
        NumberCase{"FullWidthDigitsAreAName", {u"５"_qs, u"5"_qs}, {1, 5}},
        NumberCase{"WrapsAfterTheLast", {u"99999"_qs, u"急行"_qs, u"1"_qs}, {99999, 2, 1}}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace
