#include <gtest/gtest.h>

#include "stopname/StopNameLayout.h"

using stopname::planStopName;

namespace {

struct LayoutCase {
    const char* name;
    const char16_t* text;
    qint16 mode;
    QList<int> rows;  // top row of every piece, in order
    int surfaceHeight;
    bool scrolls;
};

void PrintTo(const LayoutCase& row, std::ostream* out) {
    *out << row.name;
}

class LayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, PlacesEveryPieceAndSizesTheSurface) {
    const LayoutCase& row = GetParam();
    const stopname::StopNamePlan plan = planStopName(QString::fromUtf16(row.text), row.mode);
    QList<int> rows;
    for (const stopname::PlacedPiece& placed : plan.pieces)
        rows.append(placed.y);
    EXPECT_EQ(rows, row.rows);
    EXPECT_EQ(plan.surfaceHeight, row.surfaceHeight);
    EXPECT_EQ(plan.scrolls(), row.scrolls);
}

INSTANTIATE_TEST_SUITE_P(
    CellCounts, LayoutTable,
    testing::Values(
        LayoutCase{"Empty", u"", 0, {}, 192, false},
        LayoutCase{"SingleByte", u"A", 0, {0}, 192, false},
        LayoutCase{"OneCell", u"駅", 0, {80}, 192, false},
        // n = 3: the final single byte is drawn over the one cell.
        LayoutCase{"OneCellAndOddByte", u"駅A", 0, {80, 80}, 192, false},
        LayoutCase{"TwoCells", u"駅前", 0, {32, 128}, 192, false},
        LayoutCase{"TwoCellsMode2", u"駅前", 2, {48, 112}, 192, false},
        // n = 5 with Mode 2: the single byte lands at row 176, half visible.
        LayoutCase{"TwoCellsAndOddByteMode2", u"駅前A", 2, {48, 112, 176}, 192, false},
        LayoutCase{"ThreeCells", u"市役所", 0, {16, 80, 144}, 192, false},
        LayoutCase{"ThreeCellsMode2", u"市役所", 2, {16, 80, 144}, 192, false},
        LayoutCase{"FourCells", u"市役所前", 0, {8, 56, 104, 152}, 192, false},
        LayoutCase{"FiveCells", u"中央病院前", 0, {4, 42, 80, 118, 156}, 192, false},
        LayoutCase{"SixCells", u"県立中央病院", 0, {0, 32, 64, 96, 128, 160}, 192, false},
        LayoutCase{
            "SevenCellsScroll", u"県立中央病院前", 0, {0, 32, 64, 96, 128, 160, 192}, 224, true},
        LayoutCase{"EightCellsScroll",
                   u"県立中央病院北口",
                   0,
                   {0, 32, 64, 96, 128, 160, 192, 224},
                   256,
                   true}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(PlanStopName, CutsTwoBytePiecesAndConvertsEachBack) {
    const stopname::StopNamePlan plan = planStopName(QStringLiteral("（仮）駅前"), 0);
    QStringList pieces;
    for (const stopname::PlacedPiece& placed : plan.pieces)
        pieces.append(placed.piece);
    EXPECT_EQ(pieces, QStringList({"（", "仮", "）", "駅", "前"}));
    EXPECT_EQ(plan.cells, 5);
}

TEST(PlanStopName, HalfWidthCharacterShiftsThePairing) {
    // "1" is one byte, so every later piece holds the trail byte of one character and the
    // lead byte of the next: 番 is 94 D4, 線 is 90 FC. D4 alone is "ﾔ"; a lone lead byte
    // reads as the code page's default character "・".
    const stopname::StopNamePlan plan = planStopName(QStringLiteral("1番線"), 0);
    QStringList pieces;
    for (const stopname::PlacedPiece& placed : plan.pieces)
        pieces.append(placed.piece);
    EXPECT_EQ(pieces, QStringList({"1・", "ﾔ・", "・"}));
    EXPECT_EQ(plan.cells, 2);
}

TEST(PlanStopName, HalfWidthKanaCountOneByteEach) {
    const stopname::StopNamePlan plan = planStopName(QStringLiteral("ｴｷﾏｴ"), 0);
    ASSERT_EQ(plan.pieces.size(), 2);
    EXPECT_EQ(plan.pieces.at(0).piece, "ｴｷ");
    EXPECT_EQ(plan.pieces.at(1).piece, "ﾏｴ");
    EXPECT_EQ(plan.pieces.at(0).y, 32);
}

}  // namespace
