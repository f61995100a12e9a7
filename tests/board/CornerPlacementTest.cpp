#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

#include "board/CornerPlacement.h"

namespace {

// A window manager that tells the frame only after the window is shown: 4 pixels each side
// and a 24-pixel title bar once `framed` is set.
class LateFrame : public testing::Test {
  protected:
    QSize outer(const QWidget& window) const {
        return framed ? window.size() + QSize(8, 28) : window.size();
    }
    QPoint placedBottomRight() const {
        return window.pos() + QPoint(outer(window).width() - 1, outer(window).height() - 1);
    }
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
    // What the window system sends once it has put its frame around the window.
    void frameArrives() {
        framed = true;
        QMoveEvent event(window.pos(), window.pos());
        QCoreApplication::sendEvent(&window, &event);
    }

    bool framed = false;
    QWidget window;
    CornerPlacement placement{[this](const QWidget& w) { return outer(w); }};
};

}  // namespace

TEST_F(LateFrame, PlacedAgainOnceTheFrameIsKnown) {
    window.resize(353, 173);
    placement.place(window);
    EXPECT_EQ(placedBottomRight(), screenCorner());
    frameArrives();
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

TEST_F(LateFrame, AReleasedWindowKeepsThePlaceItIsGiven) {
    window.resize(200, 100);
    placement.place(window);
    placement.release();
    window.move(40, 30);
    frameArrives();
    EXPECT_EQ(window.pos(), QPoint(40, 30));
}
