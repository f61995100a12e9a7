#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "FakeWaits.h"
#include "stopname/StopNameDisplay.h"

namespace {

const QString SevenCells = QStringLiteral("県立中央病院前");  // 224-row surface
constexpr int SevenCellsPassSteps = 224 + 196;                // until the bottom is a frame above

class StopNameDisplayTest : public testing::Test {
  protected:
    StopNameDisplayTest() {
        QObject::connect(&ctl, &StopNameDisplay::propertyChanged,
                         [this](const QString& name) { changed.append(name); });
    }

    // Lets `ms` of the clock pass the way the event loop would: a tick every 10 ms.
    void run(int ms) {
        for (int passed = 0; passed < ms; passed += 10) {
            waits.advance(std::min(10, ms - passed));
            ctl.scrollTick();
        }
    }

    QRgb back() const { return toQColor(ctl.BackColor()).rgb(); }
    QRgb fore() const { return toQColor(ctl.ForeColor()).rgb(); }

    bool rowsBlank(int from, int to) const {
        const QImage& surface = ctl.textSurface();
        for (int y = from; y <= to; ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                if (surface.pixel(x, y) != back())
                    return false;
            }
        }
        return true;
    }

    QImage rendered(qreal ratio = 1.0) {
        QImage image(ctl.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        ctl.render(&image);
        return image;
    }

    FakeWaits waits;
    StopNameDisplay ctl;
    QStringList changed;
};

TEST_F(StopNameDisplayTest, StartsBlankWithTheDefaults) {
    EXPECT_EQ(ctl.BackColor(), 8421504);
    EXPECT_EQ(ctl.ForeColor(), 48895);
    EXPECT_EQ(ctl.Speed(), 5);
    EXPECT_EQ(ctl.ScrollStartWait(), 1500);
    EXPECT_EQ(ctl.Mode(), 0);
    EXPECT_EQ(ctl.Appearance(), 1);
    EXPECT_EQ(ctl.FontMode(), 0);
    EXPECT_FALSE(ctl.FontBold());
    EXPECT_EQ(ctl.size(), QSize(37, 196));
    EXPECT_EQ(ctl.pictureFrameSize(), QSize(37, 196));
    EXPECT_EQ(ctl.textSurface().size(), QSize(37, 192));
    EXPECT_TRUE(rowsBlank(0, 191));
    EXPECT_EQ(back(), qRgb(128, 128, 128));
    EXPECT_EQ(fore(), qRgb(255, 190, 0));
    // The content area inside the 2-pixel border shows the grey surface.
    const QImage image = rendered();
    EXPECT_EQ(image.pixel(2, 2), back());
    EXPECT_EQ(image.pixel(34, 193), back());
    EXPECT_NE(image.pixel(0, 0), back());
}

TEST_F(StopNameDisplayTest, EverySetterStoresAndAnnouncesItsProperty) {
    ctl.setBackColor(0x000000FF);
    ctl.setForeColor(0x0000FF00);
    ctl.setSpeed(300);
    ctl.setScrollStartWait(0);
    ctl.setMode(2);
    ctl.setAppearance(0);
    ctl.setFontMode(-1);
    ctl.setFontBold(true);
    EXPECT_EQ(changed, QStringList({"BackColor", "ForeColor", "Speed", "ScrollStartWait", "Mode",
                                    "Appearance", "FontMode", "FontBold"}));
    EXPECT_EQ(ctl.BackColor(), 0x000000FF);
    EXPECT_EQ(ctl.ForeColor(), 0x0000FF00);
    EXPECT_EQ(ctl.Speed(), 300);
    EXPECT_EQ(ctl.ScrollStartWait(), 0);
    EXPECT_EQ(ctl.Mode(), 2);
    EXPECT_EQ(ctl.Appearance(), 0);
    EXPECT_EQ(ctl.FontMode(), -1);
    EXPECT_TRUE(ctl.FontBold());
}

TEST_F(StopNameDisplayTest, BackColorRepaintsSurfaceAndFrame) {
    ctl.showStopName(QStringLiteral("駅前"));
    ctl.setBackColor(0x00302010);
    EXPECT_EQ(back(), qRgb(0x10, 0x20, 0x30));
    EXPECT_TRUE(rowsBlank(0, 191));
    EXPECT_EQ(rendered().pixel(20, 100), back());
}

TEST_F(StopNameDisplayTest, AppearanceSetsTheFrameStyleAndSize) {
    ctl.DrawDot16(2, 0, QStringLiteral("■"));
    ctl.setAppearance(0);
    EXPECT_EQ(ctl.pictureFrameSize(), QSize(35, 185));
    EXPECT_TRUE(rowsBlank(0, 191));

    // The flat frame's border is one pixel, so the surface starts at (1, 1).
    ctl.DrawDot16(0, 0, QStringLiteral("■"));
    const QRgb dot = ctl.textSurface().pixel(4, 4);
    ASSERT_EQ(dot, fore());
    EXPECT_EQ(rendered().pixel(5, 5), dot);

    ctl.setAppearance(1);
    EXPECT_EQ(ctl.pictureFrameSize(), QSize(37, 195));
    ctl.DrawDot16(0, 0, QStringLiteral("■"));
    EXPECT_EQ(rendered().pixel(6, 6), dot);
}

TEST_F(StopNameDisplayTest, StillTextIsDrawnInItsCellsAndReplacesTheLastOne) {
    ctl.showStopName(QStringLiteral("市役所前"));
    EXPECT_FALSE(ctl.isScrolling());
    EXPECT_TRUE(rowsBlank(0, 7));
    for (int top : {8, 56, 104, 152}) {
        EXPECT_FALSE(rowsBlank(top, top + 30)) << top;
        EXPECT_TRUE(rowsBlank(top + 31, std::min(top + 47, 191))) << top;
    }
    ctl.showStopName(QStringLiteral("駅"));
    EXPECT_TRUE(rowsBlank(0, 79));
    EXPECT_FALSE(rowsBlank(80, 110));
    EXPECT_TRUE(rowsBlank(111, 191));
    EXPECT_EQ(ctl.textSurface().height(), 192);
}

TEST_F(StopNameDisplayTest, DotsUseTheForeColorAtTheTimeTheyAreDrawn) {
    ctl.showStopName(QStringLiteral("駅"));
    ctl.setForeColor(0x00FF0000);
    ctl.DrawDot16(2, 0, QStringLiteral("一"));
    const QImage& surface = ctl.textSurface();
    bool sawOld = false;
    bool sawNew = false;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            sawOld |= surface.pixel(x, y) == qRgb(255, 190, 0);
            sawNew |= surface.pixel(x, y) == qRgb(0, 0, 255);
        }
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

TEST_F(StopNameDisplayTest, LongTextPausesThenRisesSpeedOver200PixelPerStep) {
    ctl.showStopName(SevenCells);
    EXPECT_TRUE(ctl.isScrolling());
    EXPECT_EQ(ctl.textSurface().height(), 224);
    EXPECT_TRUE(waits.sleeps.empty());  // the start wait never blocks the thread

    run(1490);
    EXPECT_EQ(ctl.surfaceTop(), 0);
    run(10 + 200);  // 200 steps of 5 / 200 pixel
    EXPECT_EQ(ctl.surfaceTop(), -5);

    ctl.setSpeed(200);  // read anew at the next step
    run(10);
    EXPECT_EQ(ctl.surfaceTop(), -15);
}

TEST_F(StopNameDisplayTest, PassEndsAFrameHeightAfterTheTextAndStartsAgainAfterThePause) {
    ctl.setSpeed(200);
    ctl.showStopName(SevenCells);
    run(1500);
    run(SevenCellsPassSteps - 10);
    EXPECT_EQ(ctl.surfaceTop(), -(SevenCellsPassSteps - 10));
    run(10);
    EXPECT_EQ(ctl.surfaceTop(), 0);
    run(1490);
    EXPECT_EQ(ctl.surfaceTop(), 0);
    run(20);
    EXPECT_EQ(ctl.surfaceTop(), -10);
}

TEST_F(StopNameDisplayTest, ZeroStartWaitRestartsAtOnce) {
    ctl.setSpeed(200);
    ctl.setScrollStartWait(0);
    ctl.showStopName(SevenCells);
    run(SevenCellsPassSteps);
    EXPECT_EQ(ctl.surfaceTop(), 0);
    waits.advance(3);
    ctl.scrollTick();
    EXPECT_EQ(ctl.surfaceTop(), -3);
}

TEST_F(StopNameDisplayTest, SpeedZeroBecomesOneWhenTheScrollBegins) {
    ctl.setSpeed(0);
    ctl.showStopName(SevenCells);
    changed.clear();
    run(1000);
    EXPECT_EQ(ctl.Speed(), 0);
    run(500 + 200);
    EXPECT_EQ(ctl.Speed(), 1);
    EXPECT_EQ(changed, QStringList({"Speed"}));
    EXPECT_EQ(ctl.surfaceTop(), -1);
}

TEST_F(StopNameDisplayTest, NextTextEndsTheScroll) {
    ctl.setSpeed(200);
    ctl.showStopName(SevenCells);
    run(1600);
    ASSERT_LT(ctl.surfaceTop(), 0);

    ctl.showStopName(QStringLiteral("市役所前"));
    EXPECT_FALSE(ctl.isScrolling());
    EXPECT_EQ(ctl.surfaceTop(), 0);
    EXPECT_EQ(ctl.textSurface().height(), 192);
    run(2000);
    EXPECT_EQ(ctl.surfaceTop(), 0);

    // A long text starts its own scroll from the top, after a full pause.
    ctl.showStopName(SevenCells);
    run(100);
    ctl.showStopName(QStringLiteral("県立中央病院北口"));
    run(1490);
    EXPECT_EQ(ctl.surfaceTop(), 0);
    run(20);
    EXPECT_EQ(ctl.surfaceTop(), -10);
    EXPECT_EQ(ctl.textSurface().height(), 256);
}

TEST_F(StopNameDisplayTest, NewTextIsNeverShownAtTheOldScrollOffset) {
    ctl.setSpeed(200);
    ctl.showStopName(SevenCells);
    run(1600);
    ASSERT_LT(ctl.surfaceTop(), 0);
    // What a repaint while the new text is being set would show: posted during the first
    // round of events, this runs in the second, after the new text is drawn.
    int topWhileDrawn = 1;
    int heightWhileDrawn = 0;
    QMetaObject::invokeMethod(
        &ctl,
        [&] {
            QMetaObject::invokeMethod(
                &ctl,
                [&] {
                    topWhileDrawn = ctl.surfaceTop();
                    heightWhileDrawn = ctl.textSurface().height();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    ctl.showStopName(QStringLiteral("市役所前"));
    EXPECT_EQ(heightWhileDrawn, 192);
    EXPECT_EQ(topWhileDrawn, 0);
}

TEST_F(StopNameDisplayTest, EmptyTextBlanksButLeavesTheScrollRunning) {
    ctl.setSpeed(200);
    ctl.showStopName(SevenCells);
    run(1600);
    const int top = ctl.surfaceTop();
    ctl.showStopName(QString());
    EXPECT_TRUE(ctl.isScrolling());
    EXPECT_TRUE(rowsBlank(0, 223));
    run(10);
    EXPECT_EQ(ctl.surfaceTop(), top - 10);
    run(SevenCellsPassSteps);  // ends its pass and pauses as before
    EXPECT_EQ(ctl.surfaceTop(), 0);
    EXPECT_TRUE(ctl.isScrolling());
}

TEST_F(StopNameDisplayTest, TextSetByAHandlerWhileDrawingStandsAsThatCallLeftIt) {
    // A click handled while the short name is drawn sets a long one: the long one is what
    // shows, and it scrolls. Events posted while events run wait for the next round, so the
    // handler runs in the second round of showStopName.
    QMetaObject::invokeMethod(
        &ctl,
        [this] {
            QMetaObject::invokeMethod(
                &ctl, [this] { ctl.showStopName(SevenCells); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    ctl.showStopName(QStringLiteral("駅"));
    EXPECT_EQ(ctl.textSurface().height(), 224);
    EXPECT_TRUE(ctl.isScrolling());
}

TEST_F(StopNameDisplayTest, TextSetByAHandlerBeforeDrawingIsNotOverwritten) {
    // The handler runs in the first round of events, before the short name is drawn: being
    // set later, the long name is the newer one and stands.
    QMetaObject::invokeMethod(
        &ctl, [this] { ctl.showStopName(SevenCells); }, Qt::QueuedConnection);
    ctl.showStopName(QStringLiteral("駅"));
    EXPECT_EQ(ctl.textSurface().height(), 224);
    EXPECT_TRUE(ctl.isScrolling());
}

TEST_F(StopNameDisplayTest, BlockedThreadDoesNotMakeTheTextJump) {
    ctl.setSpeed(200);
    ctl.setScrollStartWait(0);
    ctl.showStopName(SevenCells);
    run(10);
    waits.advance(3000);  // a synchronous sound held the thread
    ctl.scrollTick();
    EXPECT_EQ(ctl.surfaceTop(), -10 - 100);
}

TEST_F(StopNameDisplayTest, ScrollIsDrivenFromTheEventLoop) {
    ctl.setSpeed(200);
    ctl.setScrollStartWait(0);
    ctl.showStopName(SevenCells);  // returns at once
    waits.advance(7);
    QCoreApplication::processEvents();  // the due pause timer fires
    EXPECT_EQ(ctl.surfaceTop(), -7);
}

TEST_F(StopNameDisplayTest, PaintsTheVisiblePartAtItsTop) {
    ctl.setSpeed(200);
    ctl.showStopName(SevenCells);
    run(1500 + 40);
    ASSERT_EQ(ctl.surfaceTop(), -40);
    const QImage image = rendered();
    const QImage& surface = ctl.textSurface();
    for (int y = 2; y < 194; ++y) {
        for (int x = 2; x < 35; ++x) {
            const int row = y - 2 + 40;
            const QRgb shown = row < surface.height() ? surface.pixel(x - 2, row) : back();
            ASSERT_EQ(image.pixel(x, y), shown) << x << "," << y;
        }
    }
}

// A scroll step moves the rows already shown and paints only the rows that come into view: what
// the window then holds must be the picture a full repaint draws.
TEST_F(StopNameDisplayTest, ScrolledWindowShowsWhatAFullRepaintDraws) {
    ctl.setSpeed(200);
    ctl.setScrollStartWait(0);
    ctl.show();
    QCoreApplication::processEvents();
    ctl.showStopName(SevenCells);
    QCoreApplication::processEvents();
    for (const int ms : {3, 7, 1, 25, 12, 40}) {
        run(ms);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(ctl.surfaceTop(), -88);
    const QImage shown =
        ctl.screen()->grabWindow(ctl.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, rendered());
}

TEST_F(StopNameDisplayTest, DotsStayCrispOnADenseScreen) {
    ctl.showStopName(QStringLiteral("駅"));
    const QImage image = rendered(2.0);
    const QImage& surface = ctl.textSurface();
    int checked = 0;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 33; ++x) {
            if (surface.pixel(x, y) != fore())
                continue;
            const int dx = 2 * (x + 2);
            const int dy = 2 * (y + 2);
            for (QPoint device :
                 {QPoint(dx, dy), QPoint(dx + 1, dy), QPoint(dx, dy + 1), QPoint(dx + 1, dy + 1)}) {
                ASSERT_EQ(image.pixel(device), fore());
            }
            // The pixel between two dots stays background.
            if (x < 32) {
                ASSERT_EQ(image.pixel(dx + 2, dy), back());
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

TEST_F(StopNameDisplayTest, MousePressStaysWithTheDisplay) {
    struct Board : QWidget {
        void mousePressEvent(QMouseEvent*) override { ++presses; }
        int presses = 0;
    } board;
    StopNameDisplay child(&board);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&child, &press);
    EXPECT_EQ(board.presses, 0);
}

}  // namespace
