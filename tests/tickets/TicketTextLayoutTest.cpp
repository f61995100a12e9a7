/*
 * Checks how ticket text is laid out in a box under each fit mode: shrink, wrap and none. textIn
 * makes the element, LayOutTicketText returns a font and lines, and the tests measure those lines
 * with that same font. Widths are compared with font metrics instead of fixed pixel counts,
 * because the installed font decides them.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "tickets/TicketTextLayout.h"

namespace {

// Eleven full-width characters. Where such a character is about as wide as its pixel size, the
// name takes some 165 pixels at size 15 and 99 at size 9, and the box widths below are chosen
// around that.
const QString LongName = QStringLiteral("若葉台ニュータウン中央");

TicketElement textIn(int width, int height, TextFit fit, int size = 15, int minSize = 9) {
    TicketElement element;
    // The box starts away from the origin, so a line placed relative to zero instead of to the box
    // would show up.
    element.box = QRect(10, 10, width, height);
    element.pixelSize = size;
    element.fit = fit;
    element.minPixelSize = minSize;
    return element;
}

// Measures with the font the layout settled on, not the one asked for. With no lines the result is
// 0.
int widest(const TicketTextLayout& layout) {
    int width = 0;
    for (const QString& line : layout.lines)
        width = std::max(width, QFontMetrics(layout.font).horizontalAdvance(line));
    return width;
}

}  // namespace

TEST(TicketTextLayout, ShrinkKeepsTheSizeOfATextThatFits) {
    const TicketTextLayout layout = LayOutTicketText(textIn(200, 26, TextFit::Shrink), LongName);
    EXPECT_EQ(layout.font.pixelSize(), 15);
    EXPECT_EQ(layout.lines, QStringList{LongName});
}

TEST(TicketTextLayout, ShrinkScalesDownToTheBoxWidth) {
    const TicketTextLayout layout = LayOutTicketText(textIn(110, 26, TextFit::Shrink), LongName);
    EXPECT_LT(layout.font.pixelSize(), 15);
    EXPECT_GE(layout.font.pixelSize(), 9);
    EXPECT_EQ(layout.lines, QStringList{LongName});
    EXPECT_LE(widest(layout), 110);
    // The largest size that fits: one pixel more would not.
    QFont larger = layout.font;
    larger.setPixelSize(layout.font.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(larger).horizontalAdvance(LongName), 110);
}

TEST(TicketTextLayout, ShrinkCutsWithAnEllipsisAtTheLeastSize) {
    const TicketTextLayout layout = LayOutTicketText(textIn(60, 26, TextFit::Shrink), LongName);
    EXPECT_EQ(layout.font.pixelSize(), 9);
    ASSERT_EQ(layout.lines.size(), 1);
    EXPECT_TRUE(layout.lines[0].endsWith(u'…')) << layout.lines[0].toStdString();
    // Dropping the ellipsis must leave an untouched beginning of the name.
    EXPECT_TRUE(LongName.startsWith(layout.lines[0].chopped(1)));
    EXPECT_LE(widest(layout), 60);
}

TEST(TicketTextLayout, WrapBreaksIntoLinesWithinTheBox) {
    const TicketTextLayout layout = LayOutTicketText(textIn(98, 26, TextFit::Wrap, 12), LongName);
    EXPECT_EQ(layout.font.pixelSize(), 12);
    EXPECT_EQ(layout.lines.size(), 2);
    // Joining the lines gives back the name, so no character was lost or added at the break.
    EXPECT_EQ(layout.lines.join(QString()), LongName);
    EXPECT_LE(widest(layout), 98);
    EXPECT_LE(layout.lines.size() * QFontMetrics(layout.font).lineSpacing(), 26);
}

// The doubled name has 22 characters. At size 12 about four fit in 50 pixels, so it would need far
// more than the two lines that 26 pixels of height allow.
TEST(TicketTextLayout, WrapCutsTheLastLineThatHasRoom) {
    const TicketTextLayout layout =
        LayOutTicketText(textIn(50, 26, TextFit::Wrap, 12), LongName + LongName);
    ASSERT_EQ(layout.lines.size(), 2);
    EXPECT_TRUE(layout.lines[1].endsWith(u'…')) << layout.lines[1].toStdString();
    EXPECT_TRUE(LongName.startsWith(layout.lines[0]));
    EXPECT_LE(widest(layout), 50);
}

TEST(TicketTextLayout, WithoutFitATextRunsOnInOneLine) {
    const TicketTextLayout layout = LayOutTicketText(textIn(60, 26, TextFit::None), LongName);
    EXPECT_EQ(layout.font.pixelSize(), 15);
    EXPECT_EQ(layout.lines, QStringList{LongName});
}

// Two equal lines take an even height, so what remains of 40 splits evenly. With lines of 13
// pixels, 14 remain, 7 above and 7 below.
TEST(TicketTextLayout, LinesStandCentredDownTheBox) {
    const TicketElement element = textIn(98, 40, TextFit::Wrap, 12);
    const TicketTextLayout layout = LayOutTicketText(element, LongName);
    ASSERT_EQ(layout.lines.size(), 2);
    const QRect first = layout.LineBox(element.box, 0);
    const QRect second = layout.LineBox(element.box, 1);
    // QRect's bottom is its last row inside, so adjoining lines differ by one.
    EXPECT_EQ(second.top(), first.bottom() + 1);
    EXPECT_EQ(first.top() - element.box.top(), element.box.bottom() - second.bottom());
    EXPECT_EQ(first.width(), element.box.width());
}
