/*
 * Checks the texts for the board's 32 ticket number labels. NumberText makes one full-width
 * number, and LabelTexts builds the whole set for a scheme, where an absent text means that the
 * label is left unchanged.
 */
#include <gtest/gtest.h>

#include "board/TicketNumbers.h"

using TicketNumbers::LabelTexts;
using TicketNumbers::NumberText;

TEST(TicketNumbers, NumberTextIsFullWidthAndOptionallyPadded) {
    EXPECT_EQ(NumberText(1, false), QStringLiteral("１"));
    EXPECT_EQ(NumberText(1, true), QStringLiteral("０１"));
    EXPECT_EQ(NumberText(0, true), QStringLiteral("００"));
    EXPECT_EQ(NumberText(12, false), QStringLiteral("１２"));
    EXPECT_EQ(NumberText(10, true), QStringLiteral("１０"));
}

// Scheme -> label 1's text (none: unchanged), its face, and the numbers of labels 2 and 32.
TEST(TicketNumbers, TwelveSchemesAndTheOutOfRangeOnes) {
    // An absent optional and an empty string are different results here: the first leaves a label
    // alone, the second clears it.
    struct Case {
        qint16 scheme;
        std::optional<QString> first;
        bool wordFace;
        std::optional<QString> second;
        std::optional<QString> last;
    };
    // From scheme 2 to 11 the even ones number label 2 as 1 and the odd ones as 2, so label 32
    // ends at 31 or 32. Scheme -1 touches nothing, while 12 clears the first label and leaves the
    // others.
    const Case cases[] = {
        {0, u"１"_qs, false, u"２"_qs, u"３２"_qs},
        {1, u"０"_qs, false, u"１"_qs, u"３１"_qs},
        {2, u"な し"_qs, true, u"１"_qs, u"３１"_qs},
        {3, u"な し"_qs, true, u"２"_qs, u"３２"_qs},
        {4, u"無 券"_qs, true, u"１"_qs, u"３１"_qs},
        {5, u"無 券"_qs, true, u"２"_qs, u"３２"_qs},
        {6, u"券なし"_qs, true, u"１"_qs, u"３１"_qs},
        {7, u"券なし"_qs, true, u"２"_qs, u"３２"_qs},
        {8, u"券無し"_qs, true, u"１"_qs, u"３１"_qs},
        {9, u"券無し"_qs, true, u"２"_qs, u"３２"_qs},
        {10, QString(), true, u"１"_qs, u"３１"_qs},
        {11, QString(), true, u"２"_qs, u"３２"_qs},
        {-1, std::nullopt, false, std::nullopt, std::nullopt},
        {12, QString(), true, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        const TicketNumbers::Labels labels = LabelTexts(c.scheme, false);
        EXPECT_EQ(labels.texts[0], c.first);
        EXPECT_EQ(labels.firstInWordFace, c.wordFace);
        EXPECT_EQ(labels.texts[1], c.second);
        EXPECT_EQ(labels.texts[31], c.last);
    }
}

TEST(TicketNumbers, ZeroPaddingPadsSingleDigitsOnly) {
    const TicketNumbers::Labels scheme0 = LabelTexts(0, true);
    // The index is one less than the label number, so texts[8] is label 9, the last one padded in
    // scheme 0.
    EXPECT_EQ(scheme0.texts[0], u"０１"_qs);
    EXPECT_EQ(scheme0.texts[8], u"０９"_qs);
    EXPECT_EQ(scheme0.texts[9], u"１０"_qs);
    const TicketNumbers::Labels scheme1 = LabelTexts(1, true);
    EXPECT_EQ(scheme1.texts[0], u"００"_qs);
    EXPECT_EQ(scheme1.texts[31], u"３１"_qs);
}
