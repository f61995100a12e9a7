/*
 * Checks how a piece of text becomes lit dots on a surface. The piece is printed on a scratch
 * image, and its pure black pixels become dots spaced DotPitch apart, transposed for some
 * characters. Several tests print the same text on a scratch of their own and compare sets of
 * dots, so they do not depend on the exact shapes in the font. Drawing adds to what the surface
 * already shows, so tests that reuse one surface either fill it again in between or test that very
 * merging.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "stopname/DotCell.h"
#include "stopname/GlyphFace.h"

using namespace stopname;

namespace {

// Opaque, because pixel() of an RGB32 image reports alpha 0xFF and the tests compare the whole
// value.
constexpr QRgb Background = 0xFF808080;
constexpr QRgb Amber = 0xFFFFBE00;
const QPoint Cell(2, 4);

using Dots = QSet<QPoint>;

Dots transposeOf(const Dots& dots) {
    Dots result;
    for (const QPoint& dot : dots)
        result.insert(dot.transposed());
    return result;
}

Dots shifted(const Dots& dots, QPoint by) {
    Dots result;
    for (const QPoint& dot : dots)
        result.insert(dot + by);
    return result;
}

// The black pixels of a scratch, as scratch coordinates.
Dots inkOf(const QImage& scratch) {
    // The test for black masks off alpha and accepts only 000000, so the grey of a smoothed edge
    // is no ink.
    Dots ink;
    for (int x = 0; x < ScratchSize; ++x) {
        for (int y = 0; y < ScratchSize; ++y) {
            if ((scratch.pixel(x, y) & 0xFFFFFF) == 0)
                ink.insert({x, y});
        }
    }
    return ink;
}

// Prints without the vertical rules that drawDotCell applies, which makes the result a reference
// for what those rules change. Ink that `at` pushes past the scratch's edge is lost.
Dots horizontalInk(const QString& text, const QString& face, QPoint at = {0, 0}) {
    QImage scratch = makeScratch();
    printOnScratch(scratch, text, at, scratchFont(face, false));
    return inkOf(scratch);
}

// A text surface and scratch that cells are drawn on.
struct Canvas {
    // A new QImage has undefined pixels, and litDots takes any pixel that differs from Background
    // for a dot.
    Canvas() { surface.fill(Background); }

    // Draws one cell and returns the lit dots in dot coordinates, after checking that
    // nothing but whole dots at even offsets was written.
    Dots draw(const QString& piece, qint16 fontMode = 0, bool bold = false) {
        drawDotCell(scratch, surface, Cell, piece, {fontMode, bold, Amber});
        return litDots();
    }

    // Scans the whole surface and not just the cell, so a stray pixel anywhere fails the checks.
    Dots litDots() const {
        Dots dots;
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                if (surface.pixel(x, y) == Background)
                    continue;
                // With a pitch of 2, surface pixel (8, 10) has offset (6, 6) and is dot (3, 3).
                // Dividing a QPoint rounds, so only the remainder checks show that a pixel sits
                // exactly on the grid.
                const QPoint offset = QPoint(x, y) - Cell;
                EXPECT_EQ(surface.pixel(x, y), Amber);
                EXPECT_EQ(offset.x() % DotPitch, 0);
                EXPECT_EQ(offset.y() % DotPitch, 0);
                dots.insert(offset / DotPitch);
            }
        }
        return dots;
    }

    QImage surface{37, 40, QImage::Format_RGB32};
    QImage scratch = makeScratch();
};

// Uses a fresh canvas for each call, so no earlier glyph merges into the result.
Dots drawnAlone(const QString& piece, qint16 fontMode) {
    return Canvas().draw(piece, fontMode);
}

// GoogleTest builds a new fixture for each test, so each one starts with a clean surface and
// scratch.
class DotCellTest : public testing::Test, protected Canvas {};

TEST_F(DotCellTest, LongVowelMarkIsAVerticalStroke) {
    const Dots dots = draw(QStringLiteral("ー"));
    QSet<int> columns;
    QSet<int> rows;
    for (const QPoint& dot : dots) {
        columns.insert(dot.x());
        rows.insert(dot.y());
    }
    EXPECT_LE(columns.size(), 2);
    EXPECT_GE(rows.size(), 12);
}

TEST_F(DotCellTest, BracketsAndArrowsAreTheTransposeOfTheirHorizontalForm) {
    for (const QString& piece : {QStringLiteral("（"), QStringLiteral("→"), QStringLiteral("＝")}) {
        // Drawing merges, so the previous character's dots must go before the next one is
        // compared.
        surface.fill(Background);
        EXPECT_EQ(draw(piece), transposeOf(horizontalInk(piece, GothicFace))) << qPrintable(piece);
    }
}

TEST_F(DotCellTest, RightArrowPointsDown) {
    const Dots dots = draw(QStringLiteral("→"));
    ASSERT_FALSE(dots.isEmpty());
    int widestRow = 0;
    int widest = 0;
    for (int y = 0; y < ScratchSize; ++y) {
        const auto width = std::count_if(dots.begin(), dots.end(),
                                         [y](const QPoint& dot) { return dot.y() == y; });
        // The strict comparison keeps the topmost of equally wide rows, so the check below also
        // fails if a row in the upper half ties with the head.
        if (width > widest) {
            widest = static_cast<int>(width);
            widestRow = y;
        }
    }
    EXPECT_GE(widestRow, 8);  // the head is at the bottom
    EXPECT_GE(widest, 3);
}

TEST_F(DotCellTest, FullStopAndCommaMoveToTheUpperRightAndLoseWhatLeavesTheTop) {
    for (const QString& piece : {QStringLiteral("。"), QStringLiteral("、")}) {
        surface.fill(Background);
        const Dots dots = draw(piece);
        Dots expected;
        for (const QPoint& ink : horizontalInk(piece, GothicFace)) {
            // Ink at (3, 12) moves to (13, 2) and stays, while ink at (3, 9) would move to (13,
            // -1) and is cut off.
            const QPoint moved = ink + QPoint(10, -10);
            if (moved.y() >= 0 && moved.x() < ScratchSize)
                expected.insert(moved);
        }
        ASSERT_FALSE(dots.isEmpty()) << qPrintable(piece);
        EXPECT_EQ(dots, expected) << qPrintable(piece);
        for (const QPoint& dot : dots) {
            EXPECT_GE(dot.x(), 8);
            EXPECT_LT(dot.y(), 8);
        }
    }
}

TEST_F(DotCellTest, PrintingAboveTheTopCutsTheGlyph) {
    const Dots whole = horizontalInk(QStringLiteral("丨"), GothicFace);
    const Dots raised = horizontalInk(QStringLiteral("丨"), GothicFace, {0, -10});
    Dots kept;
    for (const QPoint& ink : shifted(whole, {0, -10})) {
        if (ink.y() >= 0)
            kept.insert(ink);
    }
    // Makes sure that something was cut. If the glyph had no ink in its top ten rows, the next
    // check would say nothing about clipping.
    EXPECT_LT(kept.size(), whole.size());
    EXPECT_EQ(raised, kept);
}

TEST_F(DotCellTest, ShinAndYamaSitOneDotFurtherRightInFontMode0) {
    // FontMode 2 draws kanji in the same Gothic face without the nudge.
    for (const QString& piece : {QStringLiteral("申"), QStringLiteral("山")}) {
        const Dots plain = drawnAlone(piece, 2);
        ASSERT_FALSE(plain.isEmpty());
        // shifted() does not clip, so the equality also requires that the nudge pushes no dot off
        // the cell's right edge.
        EXPECT_EQ(drawnAlone(piece, 0), shifted(plain, {1, 0})) << qPrintable(piece);
    }
}

TEST_F(DotCellTest, HalfWidthDigitFollowsTheSingleByteRule) {
    const QString digit = QStringLiteral("1");
    const Dots gothic = drawnAlone(digit, 0);
    const Dots mincho = drawnAlone(digit, 1);
    // If both faces drew the digit alike, the checks below could not tell which one was used.
    ASSERT_NE(gothic, mincho);
    EXPECT_EQ(drawnAlone(digit, 2), gothic);
    EXPECT_EQ(drawnAlone(digit, 3), mincho);
    EXPECT_EQ(drawnAlone(digit, 4), mincho);
    // A full-width digit follows the double-byte rule instead.
    EXPECT_EQ(drawnAlone(QStringLiteral("１"), 2), drawnAlone(QStringLiteral("１"), 1));
}

TEST_F(DotCellTest, SingleByteCharactersFillHalfACellEach) {
    const auto inLeftHalf = [](const Dots& dots) {
        return std::all_of(dots.begin(), dots.end(), [](const QPoint& dot) { return dot.x() < 8; });
    };
    const Dots one = draw(QStringLiteral("1"));
    ASSERT_FALSE(one.isEmpty());
    EXPECT_TRUE(inLeftHalf(one));
    surface.fill(Background);
    const Dots pair = draw(QStringLiteral("12"));
    EXPECT_FALSE(inLeftHalf(pair));
    // An empty difference means that the lone digit's dots all appear in the pair too: a second
    // character does not move the first.
    EXPECT_TRUE(one - pair == Dots());
}

TEST_F(DotCellTest, OverlappingCellsMerge) {
    const Dots across = drawnAlone(QStringLiteral("一"), 0);
    const Dots down = drawnAlone(QStringLiteral("丨"), 0);
    draw(QStringLiteral("一"));
    EXPECT_EQ(draw(QStringLiteral("丨")), across | down);
    // Were the horizontal stroke wholly inside the vertical one, the union would equal the
    // vertical stroke and an overwrite would pass for a merge.
    EXPECT_FALSE(down.contains(across));
}

TEST_F(DotCellTest, BoldThickensTheGlyph) {
    const Dots regular = draw(QStringLiteral("駅"), 0, false);
    // Without this the regular dots would be counted among the bold ones.
    surface.fill(Background);
    const Dots bold = draw(QStringLiteral("駅"), 0, true);
    EXPECT_GT(bold.size(), regular.size());
}

TEST_F(DotCellTest, EmptyPieceClearsTheScratchAndDrawsNothing) {
    // Leaves ink on the scratch, so that the empty piece has something to clear.
    draw(QStringLiteral("駅"));
    const QImage before = surface;
    draw(QString());
    EXPECT_EQ(surface, before);
    EXPECT_TRUE(inkOf(scratch).isEmpty());
    EXPECT_EQ(scratch.pixel(0, 0), 0xFFFFFFFF);
}

TEST(SampleDots, OnlyPureBlackBecomesADotAndOthersLeaveTheSurfaceAlone) {
    QImage scratch = makeScratch();
    scratch.setPixel(0, 0, 0xFF000000);
    scratch.setPixel(1, 0, 0xFF404040);  // a smoothed edge
    // One step off black, and aimed at surface column 2 * 2 = 4, where the earlier dot is: it must
    // neither light that pixel nor clear it.
    scratch.setPixel(2, 0, 0xFF000001);
    scratch.setPixel(0, 3, 0xFF000000);
    QImage surface(37, 40, QImage::Format_RGB32);
    surface.fill(Background);
    surface.setPixel(4, 0, 0xFF123456);  // an earlier dot stays

    sampleDots(scratch, surface, {0, 0}, false, Amber);
    EXPECT_EQ(surface.pixel(0, 0), Amber);
    EXPECT_EQ(surface.pixel(2, 0), Background);
    EXPECT_EQ(surface.pixel(4, 0), 0xFF123456);
    EXPECT_EQ(surface.pixel(0, 6), Amber);

    surface.fill(Background);
    sampleDots(scratch, surface, {2, 2}, true, Amber);
    EXPECT_EQ(surface.pixel(2, 2), Amber);
    EXPECT_EQ(surface.pixel(8, 2), Amber);  // scratch (0, 3) lands at column 2 * 3
    // Without transposing, scratch (0, 3) would land here, at row 2 + 2 * 3 = 8.
    EXPECT_EQ(surface.pixel(2, 8), Background);
}

TEST(SampleDots, DotsPastTheSurfaceAreDropped) {
    QImage scratch = makeScratch();
    scratch.fill(Qt::black);
    QImage surface(37, 10, QImage::Format_RGB32);
    surface.fill(Background);
    sampleDots(scratch, surface, {2, 4}, false, Amber);
    // Scratch column 15 lands at 2 + 2 * 15 = 32 and row 2 at 4 + 2 * 2 = 8. Row 3 would land at
    // 10, just past the surface's last row.
    EXPECT_EQ(surface.pixel(32, 8), Amber);
    EXPECT_EQ(surface.pixel(2, 9), Background);
}

}  // namespace
