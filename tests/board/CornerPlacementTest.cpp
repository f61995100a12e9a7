#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

#include "FakeFrames.h"
#include "board/CornerPlacement.h"
#include "desktop/WindowFrame.h"

namespace {

// A window manager that tells the frame only after the window is shown: 4 pixels each side
// and a 24-pixel title bar once `framed` is set.
class LateFrame : public testing::Test {
  protected:
    QPoint placedBottomRight() const { return desktop::FrameGeometry(window).bottomRight(); }
    static QPoint screenCorner() {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        return {screen.width() - 1, screen.height() - 1};
    }
    // What the window system sends once the window has taken a new size.
    void resizeTo(QSize size) {
        const QSize old = window.size();
        window.resize(size);
        QResizeEvent event(size, old);
        QCoreApplication::sendEvent(&window, &event);
    }
    void moveTo(QPoint place) {
        const QPoint old = window.pos();
        window.move(place);
        QMoveEvent event(place, old);
        QCoreApplication::sendEvent(&window, &event);
    }
    void frameArrives() { frames.frameArrives(window); }

    // Declared first and so destroyed last: the placement goes before the window, and both go
    // before the frames.
    FakeFrames frames{QMargins(4, 24, 4, 4), false};
    QWidget window;
    CornerPlacement placement;
};

}  // namespace

TEST_F(LateFrame, PlacedAgainOnceTheFrameIsKnown) {
    window.resize(353, 173);
    placement.place(window);
    EXPECT_EQ(placedBottomRight(), screenCorner());
    frameArrives();
    // The frame makes the window 361 by 201, so its contents must move 4 pixels left and 4 up to
    // stay flush.
    EXPECT_EQ(placedBottomRight(), screenCorner());
}

TEST_F(LateFrame, AMoveOfItsOwnStands) {
    window.resize(200, 100);
    placement.place(window);
    frameArrives();
    moveTo(QPoint(40, 30));
    EXPECT_EQ(window.pos(), QPoint(40, 30));
}

TEST_F(LateFrame, AWindowLeftInTheCornerStaysFlushWhenItGrows) {
    window.resize(353, 173);
    placement.place(window);
    frameArrives();
    // The window becomes 247 pixels wider, so its left edge has to move left by as much.
    resizeTo(QSize(600, 173));
    EXPECT_EQ(placedBottomRight(), screenCorner());
}

TEST_F(LateFrame, AWindowMovedAwayKeepsItsPlaceWhenItGrows) {
    window.resize(353, 173);
    placement.place(window);
    frameArrives();
    moveTo(QPoint(40, 30));
    resizeTo(QSize(600, 173));
    EXPECT_EQ(window.pos(), QPoint(40, 30));
}

TEST_F(LateFrame, AStoredCornerIsTheFrameCornerOnceTheFrameIsKnown) {
    window.resize(200, 100);
    placement.place(window);
    placement.placeAt(window, QPoint(40, 30));
    EXPECT_EQ(desktop::FrameGeometry(window).topLeft(), QPoint(40, 30));
    frameArrives();
    EXPECT_EQ(desktop::FrameGeometry(window).topLeft(), QPoint(40, 30));
    EXPECT_EQ(window.pos(), QPoint(44, 54));
}

TEST_F(LateFrame, AStoredCornerStaysWhenTheWindowGrows) {
    window.resize(200, 100);
    placement.placeAt(window, QPoint(40, 30));
    frameArrives();
    resizeTo(QSize(600, 100));
    EXPECT_EQ(desktop::FrameGeometry(window).topLeft(), QPoint(40, 30));
}

TEST_F(LateFrame, AMoveAwayFromAStoredCornerStands) {
    window.resize(200, 100);
    placement.placeAt(window, QPoint(40, 30));
    // Here the move comes before the frame is known, so the frame's arrival must not pull the
    // window back to the stored corner.
    moveTo(QPoint(300, 200));
    frameArrives();
    EXPECT_EQ(window.pos(), QPoint(300, 200));
}

// The window system reports each place asked for in turn, the start-up corner's after the
// stored corner was asked for: that late report is no move of the user's.
TEST_F(LateFrame, ALateReportOfAnEarlierPlaceIsNoMoveOfItsOwn) {
    window.resize(200, 100);
    placement.place(window);
    const QPoint inTheCorner = window.pos();
    placement.placeAt(window, QPoint(40, 30));
    moveTo(inTheCorner);
    moveTo(QPoint(40, 30));
    frameArrives();
    EXPECT_EQ(desktop::FrameGeometry(window).topLeft(), QPoint(40, 30));
    EXPECT_EQ(window.pos(), QPoint(44, 54));
}
