/*
 * Feeds byte strings to Csv::Parse and checks the table that comes back. One suite takes input
 * that parses and compares the starting line and the fields of the rows; the other takes faulty
 * input and checks the line the error is reported on and that there is a message, but not its
 * wording. Both draw their cases from a table, whose names become part of the test names.
 */
#include <gtest/gtest.h>

#include "host/CsvReader.h"

namespace {

struct ReadCase {
    const char* name;
    QByteArray bytes;
    // A line number, counted from 1, and the fields, per row. The number is that of the line the
    // row starts on.
    std::vector<std::pair<int, QList<QByteArray>>> rows;
};

void PrintTo(const ReadCase& row, std::ostream* out) {
    *out << row.name;
}

class CsvRead : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, GivesEachRowWithItsLine) {
    const Csv::Table table = Csv::Parse(GetParam().bytes);
    ASSERT_TRUE(table.ok()) << table.errorLine << ": " << table.error.toStdString();
    // A different count ends the test here, since the loop indexes both lists with the same i.
    ASSERT_EQ(table.rows.size(), GetParam().rows.size());
    for (size_t i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(table.rows[i].line, GetParam().rows[i].first) << "row " << i;
        EXPECT_EQ(table.rows[i].fields, GetParam().rows[i].second) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRead,
    testing::Values(
        ReadCase{"CrLf", "a,1,2\r\nb,3,4\r\n", {{1, {"a", "1", "2"}}, {2, {"b", "3", "4"}}}},
        ReadCase{"LfAloneAndNoFinalBreak", "a,1\nb,2", {{1, {"a", "1"}}, {2, {"b", "2"}}}},
        ReadCase{"QuotedCommaAndDoubledQuote", "\"x, \"\"y\"\"\",1\r\n", {{1, {"x, \"y\"", "1"}}}},
        ReadCase{"QuotedLineBreakKeepsStartLine",
                 "\"one\r\ntwo\",1\r\nz,2\r\n",
                 {{1, {"one\r\ntwo", "1"}}, {3, {"z", "2"}}}},
        ReadCase{"EmptyLinesMakeNoRowAndCountAsLines",
                 "\r\n\r\na,1\r\n\r\n\"b\nc\",2\r\n",
                 {{3, {"a", "1"}}, {5, {"b\nc", "2"}}}},
        ReadCase{"LoneCarriageReturnEndsARowOnTheSameLine",
                 "a\rb\n\nc\r,d\r",
                 {{1, {"a"}}, {1, {"b"}}, {3, {"c"}}, {3, {"", "d"}}}},
        ReadCase{"SpacesKept", " a , 1\r\n", {{1, {" a ", " 1"}}}},
        ReadCase{"EmptyFields", ",,\r\n", {{1, {"", "", ""}}}},
        ReadCase{"ShiftJisBytes",
                 "\x8E\x73\x96\xF0\x8F\x8A,1\r\n",
                 {{1, {"\x8E\x73\x96\xF0\x8F\x8A", "1"}}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    QByteArray bytes;
    int line;
};

void PrintTo(const FaultCase& row, std::ostream* out) {
    *out << row.name;
}

class CsvFault : public testing::TestWithParam<FaultCase> {};

TEST_P(CsvFault, NamesTheLine) {
    const Csv::Table table = Csv::Parse(GetParam().bytes);
    EXPECT_FALSE(table.ok());
    EXPECT_EQ(table.errorLine, GetParam().line);
    EXPECT_FALSE(table.error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFault,
    testing::Values(FaultCase{"QuoteInUnquotedField", "a,1\r\nB\"x,2\r\nc,3\r\n", 2},
                    FaultCase{"QuoteInMiddle", "ab\"cd\"ef,1\r\n", 1},
                    FaultCase{"TextAfterClosingQuote", "\"ab\"cd,1\r\n", 1},
                    FaultCase{"QuoteOpenAtEnd", "a,1\r\n\r\n\"b,2\r\nc,3\r\n", 3}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
