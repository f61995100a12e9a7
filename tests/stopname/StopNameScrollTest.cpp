/*
 * Checks that nextMoveAt() gives the exact millisecond at which the text next shifts, neither
 * early nor late. Time is a plain number handed to start() and advance(), so no clock or event
 * loop is involved. Each speed is followed over twelve moves, then the stopped and pausing phases
 * are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "stopname/StopNameScroll.h"

namespace {

struct SpeedCase {
    const char* name;
    qint16 speed;
};

void PrintTo(const SpeedCase& speedCase, std::ostream* out) {
    *out << speedCase.name;
}

class NextMove : public testing::TestWithParam<SpeedCase> {};

// A tall surface, so that no pass ends within the steps below.
constexpr int SurfaceHeight = 100000;
constexpr int FrameHeight = 196;

// In calls no further apart than a running scroll's timer makes them.
void AdvanceTo(stopname::StopNameScroll& scroll, qint64& now, qint64 until) {
    while (now < until) {
        // A longer gap would count only in part, and the text would then move later than
        // nextMoveAt() said.
        now = std::min(until, now + stopname::MaxCatchUpMs);
        scroll.advance(now, SurfaceHeight, FrameHeight);
    }
}

}  // namespace

// The step it names is the first to move the text: none before it does.
TEST_P(NextMove, NamesTheFirstStepThatMovesTheText) {
    qint16 speed = GetParam().speed;
    // The zero wait lets the first advance() below reach the Moving phase.
    stopname::StopNameScroll scroll(
        {[&] { return speed; }, [&](qint16 value) { speed = value; }, [] { return 0; }});
    scroll.start(0);
    qint64 now = 1;
    scroll.advance(now, SurfaceHeight, FrameHeight);
    for (int move = 0; move < 12; ++move) {
        ASSERT_EQ(scroll.phase(), stopname::StopNameScroll::Phase::Moving);
        const qint64 next = scroll.nextMoveAt();
        ASSERT_GT(next, now);
        const int top = scroll.top();
        // At speed 2000 the text shifts 10 pixels every millisecond, so next - 1 equals now and
        // this call does nothing.
        AdvanceTo(scroll, now, next - 1);
        EXPECT_EQ(scroll.top(), top) << "moved before " << next;
        AdvanceTo(scroll, now, next);
        EXPECT_NE(scroll.top(), top) << "still at " << next;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, NextMove,
                         testing::Values(SpeedCase{"Slowest", 1}, SpeedCase{"Default", 5},
                                         SpeedCase{"Third", 67}, SpeedCase{"Hundred", 100},
                                         SpeedCase{"Fastest", 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NextMove, WhileStoppedOrPausedIsTheNextStep) {
    stopname::StopNameScroll scroll(
        {[] { return qint16(100); }, [](qint16) {}, [] { return 500; }});
    EXPECT_EQ(scroll.nextMoveAt(), 1);
    scroll.start(10);
    EXPECT_EQ(scroll.phase(), stopname::StopNameScroll::Phase::Pausing);
    // One millisecond after the start, although the pause lasts 500.
    EXPECT_EQ(scroll.nextMoveAt(), 11);
}
