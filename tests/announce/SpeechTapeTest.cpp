/*
 * Walks a tape of entries forwards and backwards and checks the position and the chime of each
 * move. Position 0 is the place before the first entry, where a load or a clear leaves the tape. A
 * step without a reported move gives nullopt.
 */
#include <gtest/gtest.h>

#include "announce/SpeechTape.h"

namespace {

// The second field is the step flag, the third the chime flag; 7 is neither 1 nor 2 and gives no
// chime.
announce::AnnouncementFile threeEntries() {
    return {3, {{u"一"_qs, 0, 1}, {u"二"_qs, 1, 2}, {u"三"_qs, 1, 7}}};
}

// Back here goes from 0 to 1 yet reports no move, so the following Next reaches entry 2.
TEST(SpeechTape, BackRightAfterALoadSetsEntry1Silently) {
    SpeechTape tape;
    tape.Load(threeEntries());
    EXPECT_EQ(tape.TapePos(), 0);
    EXPECT_EQ(tape.Back(), std::nullopt);
    EXPECT_EQ(tape.TapePos(), 1);
    EXPECT_EQ(tape.Next(false), (TapeMove{2, TapeChime::Flag2}));
}

TEST(SpeechTape, NextStopsAtTheEndWithoutAMoveAndKeepsTheLastFlag) {
    SpeechTape tape;
    tape.Load(threeEntries());
    EXPECT_EQ(tape.Next(false), (TapeMove{1, TapeChime::Flag1}));
    EXPECT_EQ(tape.Next(false), (TapeMove{2, TapeChime::Flag2}));
    EXPECT_EQ(tape.Next(false), (TapeMove{3, TapeChime::None}));
    EXPECT_EQ(tape.Next(false), std::nullopt);
    EXPECT_EQ(tape.TapePos(), 3);
    EXPECT_EQ(tape.GetStepFlag(tape.TapePos()), 1);
}

// The argument overrides the entry's flag for Next; Back still reports Flag1.
TEST(SpeechTape, OneFileChimesOnNextOnlyAndBackKeepsTheFlag) {
    SpeechTape tape;
    tape.Load(threeEntries());
    EXPECT_EQ(tape.Next(true), (TapeMove{1, TapeChime::Always}));
    EXPECT_EQ(tape.Next(true), (TapeMove{2, TapeChime::Always}));
    EXPECT_EQ(tape.Back(), (TapeMove{1, TapeChime::Flag1}));
    EXPECT_EQ(tape.Back(), std::nullopt);
}

TEST(SpeechTape, AShorterFileLimitsTheWalk) {
    SpeechTape tape;
    tape.Load(threeEntries());
    tape.Next(false);
    tape.Next(false);
    tape.Load({1, {{u"一"_qs, 1, 0}}});
    EXPECT_EQ(tape.TapePos(), 0);
    EXPECT_EQ(tape.Next(false), (TapeMove{1, TapeChime::None}));
    EXPECT_EQ(tape.Next(false), std::nullopt);
    EXPECT_EQ(tape.TapePos(), 1);
}

// The line count is 3 but there is one entry, so 2 and 3 lie within the count and still have
// nothing behind them.
TEST(SpeechTape, FlagsOutsideTheEntriesAreZero) {
    SpeechTape tape;
    tape.Load({3, {{u"一"_qs, 1, 1}}});
    for (qint32 i : {-1, 0, 2, 3, 4}) {
        EXPECT_EQ(tape.GetStepFlag(i), 0) << i;
        EXPECT_EQ(tape.GetChimeFlag(i), 0) << i;
    }
    EXPECT_EQ(tape.Entry(3).Text, QString());
}

TEST(SpeechTape, AnEmptyTapeNeverMovesPastItsEnds) {
    SpeechTape tape;
    tape.Load(threeEntries());
    tape.Clear();
    EXPECT_EQ(tape.Next(false), std::nullopt);
    EXPECT_EQ(tape.TapePos(), 0);
    EXPECT_EQ(tape.Back(), std::nullopt);
    EXPECT_EQ(tape.GetStepFlag(tape.TapePos()), 0);
}

}  // namespace
