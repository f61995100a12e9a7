/*
 * Checks the panel picture the program brings along and the guide lines that can be drawn over a
 * panel. The built-in picture is tested by size and brightness and then compared with what a
 * started board holds for its three backlight states. The guides are drawn on a white picture, and
 * single pixels tell which part is outlined in which colour.
 */
#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "board/BoardLayout.h"
#include "board/PanelGuides.h"
#include "board/PanelPicture.h"

namespace {

struct GuideCase {
    const char* name;
    QPoint at;
    QColor color;
};

void PrintTo(const GuideCase& c, std::ostream* out) {
    *out << c.name;
}

class PanelGuidePlaces : public ::testing::TestWithParam<GuideCase> {};

}  // namespace

TEST(BuiltInPanel, FillsTheBoard) {
    const QImage panel = BuiltInPanelPicture();
    EXPECT_EQ(panel.size(), QSize(BoardLayout::Width, BoardLayout::Height));
    // The stop-name strip is dark, the face around the cells light.
    EXPECT_LT(qGray(panel.pixel(BoardLayout::StopNameRect.center())), 100);
    // Three pixels up and left of the first cell's corner lies outside the cell, on the face
    // itself.
    EXPECT_GT(qGray(panel.pixel(BoardLayout::CellRect(1).topLeft() - QPoint(3, 3))), 200);
}

using PanelStartUp = StartedProgram;

TEST_F(PanelStartUp, AllThreeStatesHoldTheBuiltInPanelAsItIsDrawn) {
    // The board shows the picture the build drew, pixel for pixel.
    EXPECT_FALSE(board().backlightPicture(0).isNull());
    // QImage compares size and pixels, so a scaled or recompressed copy would fail here.
    EXPECT_EQ(board().backlightPicture(0), BuiltInPanelPicture());
    EXPECT_EQ(board().Picture(), board().backlightPicture(0));
    EXPECT_EQ(board().backlightPicture(1), board().backlightPicture(0));
    EXPECT_EQ(board().backlightPicture(2), board().backlightPicture(0));
}

TEST_P(PanelGuidePlaces, OutlinesThePart) {
    // On an all-white picture a coloured pixel can only come from the guides, and white means that
    // nothing was drawn there.
    QImage white(BoardLayout::Width, BoardLayout::Height, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(WithPanelGuides(white).pixelColor(GetParam().at), GetParam().color);
}

// Cells are outlined in red, labels in blue and the stop name in green. QRect's bottomRight() is
// the last pixel inside the rectangle, so the outlines must run along the inner edge.
INSTANTIATE_TEST_SUITE_P(
    , PanelGuidePlaces,
    ::testing::Values(GuideCase{"FirstCellCorner", BoardLayout::CellRect(1).topLeft(), Qt::red},
                      GuideCase{"LastCellCorner", BoardLayout::CellRect(32).bottomRight(), Qt::red},
                      GuideCase{"InsideACell", BoardLayout::CellRect(10).center(), Qt::white},
                      GuideCase{"FirstLabelCorner", BoardLayout::LabelRect(1).topLeft(), Qt::blue},
                      GuideCase{"StopNameCorner", BoardLayout::StopNameRect.bottomRight(),
                                Qt::green},
                      GuideCase{"OpenFace", QPoint(300, 5), Qt::white}),
    [](const auto& info) { return std::string(info.param.name); });
