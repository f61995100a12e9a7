#include <gtest/gtest.h>

#include "fares/ChildFare.h"
#include "fares/IcFareFile.h"

// Half the fare rounded up to the unit, with the night doubling before the halving.
TEST(ChildFare, HalfRoundedUpToTheUnitAfterTheNightDoubling) {
    struct Case {
        int fare;
        int unit;
        bool night;
        std::optional<int> child;
    };
    const Case cases[] = {
        {230, 10, false, 120},
        {230, 5, false, 115},
        {230, 1, false, 115},
        {210, 10, false, 110},
        {210, 5, false, 105},
        {231, 1, false, 116},
        {231, 5, false, 120},
        {231, 10, false, 120},
        {240, 10, false, 120},
        {1, 1, false, 1},
        {1, 10, false, 10},
        {0, 10, false, 0},
        // At night 230 is 460 first: a child pays 230, not twice 120.
        {230, 10, true, 230},
        {115, 10, true, 120},
        {115, 5, true, 115},
        {231, 1, true, 231},
        {32767, 10, true, 32770},
        // A unit the options do not offer counts as 10.
        {230, 3, false, 120},
        {230, 0, false, 120},
        // -1 is a marker and any other negative value no fare: no child fare either.
        {-1, 10, false, std::nullopt},
        {-1, 10, true, std::nullopt},
        {-20, 1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fare << " unit " << c.unit << " night " << c.night);
        EXPECT_EQ(fares::ChildFare(c.fare, c.unit, c.night), c.child);
    }
}

TEST(ChildFare, NightDoublesAllButTheMarker) {
    EXPECT_EQ(fares::ShownFare(170, true), 340);
    EXPECT_EQ(fares::ShownFare(170, false), 170);
    EXPECT_EQ(fares::ShownFare(-1, true), -1);
}

TEST(IcFareFile, BesideTheCashFile) {
    EXPECT_EQ(fares::IcFareFilePath(u"/data"_qs, u"00012"_qs), u"/data\\12ic.hy3"_qs);
    EXPECT_EQ(fares::IcFareFilePath(QString(), u"3"_qs), u"3ic.hy3"_qs);
}

// The reason names the first stop that differs: by name, or the first one a list lacks.
TEST(IcFareFile, TheFirstStopThatDiffers) {
    const QStringList cash{u"駅前"_qs, u"本町"_qs, u"港"_qs};
    EXPECT_EQ(fares::IcStopsMismatch(cash, cash), QString());
    EXPECT_EQ(fares::IcStopsMismatch(cash, {u"駅前"_qs, u"新町"_qs, u"港"_qs}),
              u"2番目の停留所が現金運賃の「本町」ではなく「新町」です"_qs);
    EXPECT_EQ(fares::IcStopsMismatch(cash, {u"駅前"_qs, u"本町"_qs}),
              u"停留所の数が現金運賃の3ではなく2です (3番目の「港」がありません)"_qs);
    EXPECT_EQ(fares::IcStopsMismatch(cash, {u"駅前"_qs, u"本町"_qs, u"港"_qs, u"岬"_qs}),
              u"停留所の数が現金運賃の3ではなく4です (4番目の「岬」は現金運賃にありません)"_qs);
    // A name differing before the end is named before the count.
    EXPECT_EQ(fares::IcStopsMismatch(cash, {u"駅"_qs}),
              u"1番目の停留所が現金運賃の「駅前」ではなく「駅」です"_qs);
}
