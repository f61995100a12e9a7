#include <gtest/gtest.h>

#include "LcdStates.h"
#include "lcd/LcdStopWords.h"
#include "lcd/LcdTiming.h"

// The pages turn every 5 s from when the display began to show, round and round.
TEST(LcdTiming, TurnsThePageEveryFiveSeconds) {
    EXPECT_EQ(lcd::PageAt(0, 3), 0);
    EXPECT_EQ(lcd::PageAt(4999, 3), 0);
    EXPECT_EQ(lcd::PageAt(5000, 3), 1);
    EXPECT_EQ(lcd::PageAt(15000, 3), 0);
    EXPECT_EQ(lcd::PageAt(123456, 1), 0);
}

// The window wakes for the next page, the next line or the clock's next minute, whichever is
// first, and only for the minute when nothing turns.
TEST(LcdTiming, WakesForTheNextChangeOnly) {
    const QDateTime now(QDate(2026, 12, 20), QTime(10, 0, 58, 500));
    EXPECT_EQ(lcd::UntilNextChange(1000, 1, now, 1), 1500);
    const QDateTime early(QDate(2026, 12, 20), QTime(10, 0, 10));
    EXPECT_EQ(lcd::UntilNextChange(1000, 2, early, 1), 4000);
    EXPECT_EQ(lcd::UntilNextChange(4500, 1, early, 2), 2000);
}

// Lines of several languages take turns every 4 s.
TEST(LcdTiming, TurnsTheLinesEveryFourSeconds) {
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(8000);
    EXPECT_EQ(lcd::LineAt(start, 2), 0);
    EXPECT_EQ(lcd::LineAt(start.addMSecs(4000), 2), 1);
    EXPECT_EQ(lcd::LineAt(start.addMSecs(8000), 2), 0);
    EXPECT_EQ(lcd::LineAt(start.addMSecs(4000), 1), 0);
}

// The stop's reading and English come from the entry that announces it: the one the tape stands
// on, or else the first; an entry of another stop gives nothing.
TEST(LcdStopWords, ReadsTheEntryOfTheStopShown) {
    drive::BusState state = LcdStates::withTickets(1);
    const lcd::StopWords words = lcd::StopWordsOf(state);
    EXPECT_EQ(words.reading, QStringLiteral("わかばだいにゅーたうんちゅうおう"));
    EXPECT_EQ(words.lines,
              (std::vector<lcd::ForeignLine>{
                  {SpeechLanguage::English, QStringLiteral("Wakabadai New Town Chuo")}}));

    state.tape.entries.insert(
        state.tape.entries.begin(),
        {QStringLiteral("次は、大手町です。The next stop is Otemachi."), 1, 1});
    state.tape.sentences = SentenceSplit::Split(state.tape.entries.front().Text);
    EXPECT_EQ(lcd::StopWordsOf(state), words);

    state.stopName = QStringLiteral("奥沢温泉");
    EXPECT_EQ(lcd::StopWordsOf(state), lcd::StopWords{});
}
