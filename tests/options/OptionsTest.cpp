/*
 * Checks the defaults of Options and PersistedState and how the accessors turn raw flags, check
 * values and positions into choices. The accessors judge the values as they stand and do not need
 * them to be consistent, so the cases include groups with no flag or every flag set.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "FakeClock.h"
#include "options/Options.h"

TEST(Options, DefaultsAreTheDialogsInitialState) {
    FakeClock clock;
    // The clock is set before DefaultOptions runs, because the fixed ticket date is taken from it,
    // as 2009/04/09 with zeros filled in.
    clock.time = QDateTime(QDate(2009, 4, 9), QTime(23, 59));
    const Options options = DefaultOptions();
    EXPECT_EQ(options.AutoTicketNumbers, 0);
    EXPECT_EQ(options.TicketNumberColors[2], 0x00C0FFC0);
    EXPECT_EQ(options.DigitColors[2], 0x0072D2F8);
    EXPECT_EQ(options.StopNameColors[1], 0x0000FFFF);
    EXPECT_EQ(options.StopNameFontMode, -1);
    EXPECT_FALSE(options.PanelModeIndividual());
    EXPECT_FALSE(options.StepSoundSync());
    EXPECT_FALSE(options.StepSoundByColumn());
    EXPECT_TRUE(options.ChimeSoundSync());
    EXPECT_FALSE(options.ChimeSoundByFlag());
    EXPECT_EQ(options.TicketDateMode(), 0);
    EXPECT_EQ(options.StopOrderCell(), 1);
    EXPECT_EQ(options.StepSoundColumn(), 1);
    EXPECT_EQ(options.TicketFixedDate, u"2009/04/09"_qs);
}

// A pair is decided by its first flag alone, so both flags at 0 or both at -1 still decide.
TEST(Options, PairsAreDecidedByTheirFirstChoice) {
    struct Case {
        Options::FlagPair flags;
        bool firstSelected;
    };
    const Case cases[] = {{{-1, 0}, true}, {{0, -1}, false}, {{0, 0}, false}, {{-1, -1}, true}};
    for (const Case& c : cases) {
        Options options;
        options.StepSound.SyncFlags = c.flags;
        options.StepSound.ByColumnFlags = c.flags;
        options.ChimeSound.SyncFlags = c.flags;
        options.ChimeSound.ByFlagFlags = c.flags;
        EXPECT_EQ(options.StepSoundSync(), c.firstSelected);
        // The by-column and by-flag accessors are the opposite of the first flag, so {0, 0} gives
        // true here and false for the sync ones.
        EXPECT_EQ(options.StepSoundByColumn(), !c.firstSelected);
        EXPECT_EQ(options.ChimeSoundSync(), c.firstSelected);
        EXPECT_EQ(options.ChimeSoundByFlag(), !c.firstSelected);
    }
}

TEST(Options, PanelChoicesAreDecidedByTheirSecondChoice) {
    // Unlike the sound pairs, these look at the second flag: {-1, -1} is true here because of it.
    Options options;
    options.PanelMode = {-1, -1};
    options.PanelSources[1] = {0, 0};
    options.PanelSources[2] = {-1, -1};
    EXPECT_TRUE(options.PanelModeIndividual());
    EXPECT_FALSE(options.PanelSourceUser(0));
    EXPECT_FALSE(options.PanelSourceUser(1));
    EXPECT_TRUE(options.PanelSourceUser(2));
}

TEST(Options, DateModeFromItsThreeFlags) {
    struct Case {
        std::array<qint16, 3> flags;
        int mode;
    };
    // The first non-zero flag wins, and 2 is what remains. {-1, -1, -1} read directly gives 0, but
    // after StoreOptionFields, where the last one wins, it is {0, 0, -1} and gives 2.
    const Case cases[] = {{{-1, 0, 0}, 0}, {{0, -1, 0}, 1},   {{0, 0, -1}, 2},
                          {{0, 0, 0}, 2},  {{-1, -1, -1}, 0}, {{0, -1, -1}, 1}};
    for (const Case& c : cases) {
        Options options;
        options.TicketDateModeFlags = c.flags;
        EXPECT_EQ(options.TicketDateMode(), c.mode);
    }
}

TEST(Options, CheckValuesCountAsOnOnlyAtOneButAutoNumbersAtAnyNonZero) {
    Options options;
    options.AutoTicketNumbers = 2;
    options.StopNameBold = 2;
    options.InfoDigits.StopOrderOn = 2;
    EXPECT_TRUE(options.AutoTicketNumbersOn());
    EXPECT_FALSE(options.StopNameBoldOn());
    EXPECT_FALSE(options.StopOrderOn());
    options.StopNameBold = 1;
    // Positions count from 0 and columns from 1, so 149 gives 150.
    options.InfoDigits.ColumnValueColumnPosition = 149;
    EXPECT_TRUE(options.StopNameBoldOn());
    EXPECT_EQ(options.ColumnValueColumn(), 150);
}

TEST(PersistedState, DefaultsShiftOnlyTheLastCell) {
    const PersistedState state;
    EXPECT_EQ(state.CellDigitSettings[31].Shift, 1);
    EXPECT_EQ(state.CellDigitSettings[30].Shift, 0);
    EXPECT_EQ(state.Panel.ScrollSpeed, 1);
    EXPECT_EQ(state.CustomColors.size(), 17u);
}
