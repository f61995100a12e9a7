/*
 * Fills ticket patterns from known data and compares the resulting text, then checks which
 * patterns count as faulty and which fields a pattern uses. The table cases share one stop whose
 * values all differ, so a field filled from the wrong member shows up in the result. Absent fares
 * and negative numbers have tests of their own with nearly empty data.
 */
#include <gtest/gtest.h>

#include "tickets/TicketFields.h"

namespace {

struct FillCase {
    const char* name;
    const char* pattern;
    const char* filled;
};

void PrintTo(const FillCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The parameter holds a pattern and the text it must become.
class Fill : public ::testing::TestWithParam<FillCase> {};

// The values go in by position: route 12, ticket 7 and index 3, then the company, the IC fare 268
// and the child fare 140.
TicketData stop() {
    return {QStringLiteral("市役所前"),
            QStringLiteral("04-09-2009"),
            QStringLiteral("23:59:58"),
            12,
            7,
            3,
            QStringLiteral("北山バス"),
            268,
            140};
}

}  // namespace

TEST_P(Fill, ReplacesEachField) {
    const FillCase& c = GetParam();
    EXPECT_EQ(TicketFields::Fill(QString::fromUtf8(c.pattern), stop()),
              QString::fromUtf8(c.filled));
}

// A width pads with zeros: 12, 7 and 3 at widths 5, 3 and 2 become 00012, 007 and 03. An unknown
// field such as {fare} makes Fill return the pattern unchanged.
INSTANTIATE_TEST_SUITE_P(
    TicketFields, Fill,
    ::testing::Values(FillCase{"TextFields", "{stop} {date} {time} {company}",
                               "市役所前 04-09-2009 23:59:58 北山バス"},
                      FillCase{"NumbersAsTheyAre", "{route}-{ticket}-{index}", "12-7-3"},
                      FillCase{"ZeroPaddedWidths", "{route:5}{ticket:3}{index:2}", "0001200703"},
                      FillCase{"Fares", "IC{icFare}/小児{childFare:4}", "IC268/小児0140"},
                      FillCase{"NoFields", "整理券", "整理券"},
                      FillCase{"FaultyPatternStaysAsItIs", "{fare}", "{fare}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TicketFields, NegativeNumberKeepsItsSignBeforeThePaddedDigits) {
    TicketData data;
    // The width counts digits only: -5 at width 3 becomes a sign and three digits, four characters
    // in all.
    data.ticketNumber = -5;
    EXPECT_EQ(TicketFields::Fill(QStringLiteral("{ticket:3}|{ticket}"), data),
              QStringLiteral("-005|-5"));
}

// A cell without an IC fare, or a ticket beyond the cells, prints nothing for it.
TEST(TicketFields, AFareThereIsNoneOfIsEmpty) {
    TicketData data;
    // Only the child fare is set. The missing IC fare must come out empty in spite of its width,
    // not as 000, which would read as a fare of nothing.
    data.childFare = 90;
    EXPECT_EQ(TicketFields::Fill(QStringLiteral("[{icFare:3}][{childFare}]"), data),
              QStringLiteral("[][90]"));
}

TEST(TicketFields, FaultsAndUses) {
    // A pattern in order gives no fault; the faulty ones below are a width on a text field, a
    // brace left open and a closing brace without its opening one.
    EXPECT_FALSE(TicketFields::Fault(QStringLiteral("{ticket:3}")));
    EXPECT_TRUE(TicketFields::Fault(QStringLiteral("{stop:3}")));  // widths only for numbers
    EXPECT_TRUE(TicketFields::Fault(QStringLiteral("{ticket")));
    EXPECT_TRUE(TicketFields::Fault(QStringLiteral("a}")));
    // The field is asked for by its bare name and found although the pattern gives it a width; the
    // same word outside braces doesn't count.
    EXPECT_TRUE(TicketFields::Uses(QStringLiteral("R{route:3}"), QStringLiteral("route")));
    EXPECT_FALSE(TicketFields::Uses(QStringLiteral("route"), QStringLiteral("route")));
}
