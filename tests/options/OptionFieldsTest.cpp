/*
 * Checks how StoreOptionFields carries a set of options into a record. Plain values are copied,
 * while groups of flags are taken as choices made one after another, so a later choice clears an
 * earlier one and a chosen flag becomes -1. Fields are set in a fixed order, with the callback run
 * once on the way. A value out of range raises a failure at its field, and what was set before it
 * stays.
 */
#include <gtest/gtest.h>

#include "FailureCode.h"
#include "options/OptionFields.h"

namespace {

struct PairCase {
    const char* name;
    Options::FlagPair stored;
    Options::FlagPair taken;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredPairFlags : public ::testing::TestWithParam<PairCase> {};

// Every pair of the record takes its flags the way its two choices would.
TEST_P(StoredPairFlags, IsTakenChoiceByChoice) {
    const PairCase& c = GetParam();
    Options stored = DefaultOptions();
    stored.PanelMode = c.stored;
    stored.PanelSources = {{c.stored, c.stored, c.stored}};
    stored.StepSound.SyncFlags = c.stored;
    stored.StepSound.ByColumnFlags = c.stored;
    stored.ChimeSound.SyncFlags = c.stored;
    stored.ChimeSound.ByFlagFlags = c.stored;
    Options record = DefaultOptions();
    StoreOptionFields(stored, record, [] {});
    for (const Options::FlagPair& pair :
         {record.PanelMode, record.PanelSources[0], record.PanelSources[2],
          record.StepSound.SyncFlags, record.StepSound.ByColumnFlags, record.ChimeSound.SyncFlags,
          record.ChimeSound.ByFlagFlags}) {
        EXPECT_EQ(pair, c.taken);
    }
}

// {-1, -1} goes to {0, -1}, since taking the second choice clears the first, and a flag of 1 is
// stored as -1. {0, 0} clears the record's pair too instead of leaving the default in place.
INSTANTIATE_TEST_SUITE_P(Pairs, StoredPairFlags,
                         ::testing::Values(PairCase{"NeitherSelected", {0, 0}, {0, 0}},
                                           PairCase{"FirstSelected", {-1, 0}, {-1, 0}},
                                           PairCase{"SecondSelected", {0, -1}, {0, -1}},
                                           PairCase{
                                               "BothSelectedEndsOnTheSecond", {-1, -1}, {0, -1}},
                                           PairCase{"AnyNonZeroSelects", {1, 0}, {-1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no flag set, each accessor falls back on what its one tested flag says: a first flag of 0
// means by column, by flag and not synchronous, a second flag of 0 means neither individual nor
// user panels. The date mode ends at 2.
TEST(StoreOptionFields, PairsOfZerosGiveTheConsumersTheirFallbacks) {
    Options stored = DefaultOptions();
    stored.PanelMode = stored.StepSound.SyncFlags = stored.StepSound.ByColumnFlags = {0, 0};
    stored.ChimeSound.SyncFlags = stored.ChimeSound.ByFlagFlags = {0, 0};
    stored.PanelSources = {{{0, 0}, {0, 0}, {0, 0}}};
    stored.TicketDateModeFlags = {0, 0, 0};
    Options record = DefaultOptions();
    StoreOptionFields(stored, record, [] {});
    EXPECT_TRUE(record.StepSoundByColumn());
    EXPECT_FALSE(record.StepSoundSync());
    EXPECT_TRUE(record.ChimeSoundByFlag());
    EXPECT_FALSE(record.ChimeSoundSync());
    EXPECT_FALSE(record.PanelModeIndividual());
    EXPECT_FALSE(record.PanelSourceUser(1));
    EXPECT_EQ(record.TicketDateMode(), 2);
}

TEST(StoreOptionFields, TheLastSelectedDateModeWins) {
    struct Case {
        std::array<qint16, 3> stored;
        std::array<qint16, 3> taken;
    };
    // The stored flags are on the left, what the record then holds on the right: {-1, 0, -1}
    // becomes {0, 0, -1}.
    const Case cases[] = {{{-1, 0, 0}, {-1, 0, 0}},
                          {{-1, -1, 0}, {0, -1, 0}},
                          {{-1, -1, -1}, {0, 0, -1}},
                          {{-1, 0, -1}, {0, 0, -1}},
                          {{0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        Options stored = DefaultOptions();
        stored.TicketDateModeFlags = c.stored;
        Options record = DefaultOptions();
        StoreOptionFields(stored, record, [] {});
        EXPECT_EQ(record.TicketDateModeFlags, c.taken)
            << c.stored[0] << " " << c.stored[1] << " " << c.stored[2];
    }
}

TEST(StoreOptionFields, ListEndsAndGreyedChecksAreTaken) {
    Options stored = DefaultOptions();
    stored.TicketNumberScheme = 11;
    stored.StopNameFontMode = 4;
    stored.InfoDigits.ColumnValueColumnPosition = 149;
    stored.InfoDigits.ColumnValueCellPosition = -1;
    // 149 is the highest value this position takes; ABadValueStopsAtItsField shows 150 refused.
    stored.StepSound.ColumnPosition = 149;
    stored.AutoTicketNumbers = 2;
    Options record = DefaultOptions();
    StoreOptionFields(stored, record, [] {});
    EXPECT_EQ(record, stored);
}

TEST(StoreOptionFields, TheBacklightStepComesBetweenPanelFilesAndDigitColours) {
    Options stored = DefaultOptions();
    stored.PanelFiles[2] = QStringLiteral("夜.bmp");
    stored.DigitColors[0] = 0x00123456;
    Options record = DefaultOptions();
    int calls = 0;
    StoreOptionFields(stored, record, [&] {
        ++calls;
        EXPECT_EQ(record.PanelFiles[2], stored.PanelFiles[2]);
        // The default colour differs from 0x00123456, so the inequality shows that the digit
        // colours have not been stored yet.
        EXPECT_NE(record.DigitColors[0], stored.DigitColors[0]);
    });
    EXPECT_EQ(calls, 1);
}

TEST(StoreOptionFields, ABadValueStopsAtItsField) {
    Options stored = DefaultOptions();
    stored.SoundReset = QStringLiteral("b.wav");
    stored.StepSound.ColumnPosition = 150;
    stored.StepSound.Files[0] = QStringLiteral("c.wav");
    Options record = DefaultOptions();
    EXPECT_EQ(failureCode([&] { StoreOptionFields(stored, record, [] {}); }),
              Failure::InvalidPropertyValue);
    // Nothing is rolled back: SoundReset comes before the bad field and is set, the position keeps
    // its default 0, and Files[0] comes after it and stays empty. A caller that catches the
    // failure is left with a partly filled record.
    EXPECT_EQ(record.SoundReset, stored.SoundReset);
    EXPECT_EQ(record.StepSound.ColumnPosition, 0);
    EXPECT_TRUE(record.StepSound.Files[0].isEmpty());
}

}  // namespace
