/*
 * Pins down the two lookups that decide how a piece is drawn: its vertical form, meaning the text
 * drawn, the print position and whether it is transposed, and the face that its font mode and
 * Shift_JIS code select. Codes are signed 16-bit numbers, so double-byte characters are negative
 * and single-byte ones positive, and the face ranges follow that order. The last test joins the
 * two lookups: the face depends on whether the code comes from the character drawn or from the one
 * in the text.
 */
#include <gtest/gtest.h>

#include "stopname/GlyphFace.h"
#include "stopname/VerticalWriting.h"

using stopname::faceFor;
using stopname::GothicFace;
using stopname::MinchoFace;
using stopname::shiftJisCodeOf;
using stopname::verticalFormOf;

namespace {

struct FormCase {
    const char* name;
    const char16_t* piece;
    qint16 fontMode;
    const char16_t* drawn;
    QPoint printAt;
    bool transposed;
};

// GoogleTest finds this by argument type and prints the row's name in failure messages instead of
// its raw bytes.
void PrintTo(const FormCase& row, std::ostream* out) {
    *out << row.name;
}

class VerticalTable : public testing::TestWithParam<FormCase> {};

TEST_P(VerticalTable, AdaptsThePiece) {
    const FormCase& row = GetParam();
    const stopname::VerticalForm form = verticalFormOf(QString::fromUtf16(row.piece), row.fontMode);
    EXPECT_EQ(form.drawn, QString::fromUtf16(row.drawn));
    EXPECT_EQ(form.printAt, row.printAt);
    EXPECT_EQ(form.transposed, row.transposed);
}

// The rows pair modes to show what depends on them: the long vowel mark becomes U+4E28 in modes 0
// and 3 alike, while the shift by (1, 0) appears in mode 0 but not in modes 2 and -1.
INSTANTIATE_TEST_SUITE_P(
    Rows, VerticalTable,
    testing::Values(
        FormCase{"LongVowelMarkInGothic", u"\u30FC", 0, u"\u4E28", {0, 0}, false},
        FormCase{"LongVowelMarkInMincho", u"\u30FC", 3, u"\u4E28", {0, 0}, false},
        FormCase{"NarrowKanjiShiftsRight", u"\u7533", 0, u"\u7533", {1, 0}, false},
        FormCase{"MountainShiftsRight", u"\u5C71", 0, u"\u5C71", {1, 0}, false},
        FormCase{"NarrowKanjiInModeTwoStays", u"\u7533", 2, u"\u7533", {0, 0}, false},
        FormCase{"MountainInNegativeModeStays", u"\u5C71", -1, u"\u5C71", {0, 0}, false},
        FormCase{"FullStopMovesUpRight", u"\u3002", 0, u"\u3002", {10, -10}, false},
        FormCase{"CommaMovesUpRight", u"\u3001", 1, u"\u3001", {10, -10}, false},
        // Whole-text comparison: a two-character piece never matches.
        FormCase{"TwoLongVowelMarks", u"\u30FC\u30FC", 0, u"\u30FC\u30FC", {0, 0}, false},
        FormCase{"BracketPair", u"\uFF08\uFF09", 0, u"\uFF08\uFF09", {0, 0}, false},
        FormCase{"KanjiAndLetter", u"\u7533A", 0, u"\u7533A", {0, 0}, false},
        // Look-alikes stay as they are.
        FormCase{"HalfWidthLongVowel", u"\uFF70", 0, u"\uFF70", {0, 0}, false},
        FormCase{"Hyphen", u"-", 0, u"-", {0, 0}, false},
        FormCase{"WaveDash", u"\u301C", 0, u"\u301C", {0, 0}, false},
        FormCase{"HalfWidthBracket", u"(", 0, u"(", {0, 0}, false},
        FormCase{"StationKanji", u"\u99C5", 0, u"\u99C5", {0, 0}, false}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST(TransposedCharacters, AreTheBracketsArrowsAndDashes) {
    const QString transposed = QStringLiteral("（）『』〔〕「」［］＜＞｛｝〈〉《》【】～＝→←⇒⇔－");
    // QString counts UTF-16 units, and these characters take one each, so the loop sees whole
    // characters. The count catches one that is lost or added in an edit.
    ASSERT_EQ(transposed.size(), 27);
    for (const QChar character : transposed) {
        const stopname::VerticalForm form = verticalFormOf(QString(character), 0);
        EXPECT_TRUE(form.transposed) << qPrintable(QString(character));
        EXPECT_EQ(form.drawn, QString(character));
        EXPECT_EQ(form.printAt, QPoint(0, 0));
    }
}

TEST(ShiftJisCode, ReadsTheFirstCharacterAsSigned16Bit) {
    // 0x889F is 34975, which is past 32767 and so wraps to 34975 - 65536 = -30561.
    EXPECT_EQ(shiftJisCodeOf(QStringLiteral("亜")), -30561);  // 0x889F
    EXPECT_EQ(shiftJisCodeOf(QStringLiteral("ー")), 0x815B - 65536);
    EXPECT_EQ(shiftJisCodeOf(QStringLiteral("１")), 0x8250 - 65536);
    EXPECT_EQ(shiftJisCodeOf(QStringLiteral("1")), 49);
    EXPECT_EQ(shiftJisCodeOf(QStringLiteral("1番")), 49);
    // A single byte is not sign-extended: 0xB1 stays 177, although its top bit is set.
    EXPECT_EQ(shiftJisCodeOf(QStringLiteral("ｱ")), 0xB1);
    EXPECT_EQ(shiftJisCodeOf(QString()), 0);
}

struct FaceCase {
    const char* name;
    qint16 fontMode;
    int code;
    // Copies of a row share this reference, so it must name a string that outlives the table, as
    // the face constants do.
    const QString& face;
};

void PrintTo(const FaceCase& row, std::ostream* out) {
    *out << row.name;
}

class FaceTable : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceTable, ChoosesTheFace) {
    const FaceCase& row = GetParam();
    EXPECT_EQ(faceFor(row.fontMode, static_cast<qint16>(row.code)), row.face);
}

// Double-byte codes keep their order when read as signed: 0x889E is -30562, just below the kanji's
// -30561, and the full-width range runs from -32177 to -32102. The rows test both sides of each
// limit.
constexpr int Kanji = 0x889F - 65536;
constexpr int LastBeforeKanji = 0x889E - 65536;
constexpr int FullWidthZero = 0x824F - 65536;
constexpr int FullWidthSmallZ = 0x829A - 65536;
constexpr int HalfWidthDigit = '1';

// Mode 2 gives Gothic from the first kanji code upwards and Mincho below it, and mode 3 the
// reverse. Mode 4 gives Gothic only inside the full-width range. Modes -1 and 5 give Gothic like
// mode 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, FaceTable,
    testing::Values(FaceCase{"Mode0Kanji", 0, Kanji, GothicFace},
                    FaceCase{"Mode0BelowKanji", 0, LastBeforeKanji, GothicFace},
                    FaceCase{"Mode1Kanji", 1, Kanji, MinchoFace},
                    FaceCase{"Mode1HalfWidth", 1, HalfWidthDigit, MinchoFace},
                    FaceCase{"Mode2Kanji", 2, Kanji, GothicFace},
                    FaceCase{"Mode2BelowKanji", 2, LastBeforeKanji, MinchoFace},
                    FaceCase{"Mode3Kanji", 3, Kanji, MinchoFace},
                    FaceCase{"Mode3BelowKanji", 3, LastBeforeKanji, GothicFace},
                    FaceCase{"Mode4FullWidthZero", 4, FullWidthZero, GothicFace},
                    FaceCase{"Mode4FullWidthSmallZ", 4, FullWidthSmallZ, GothicFace},
                    FaceCase{"Mode4BelowFullWidthLetters", 4, FullWidthZero - 1, MinchoFace},
                    FaceCase{"Mode4AboveFullWidthLetters", 4, FullWidthSmallZ + 1, MinchoFace},
                    FaceCase{"Mode4Kanji", 4, Kanji, MinchoFace},
                    // A single-byte code is positive: at or above the kanji, outside the
                    // full-width letters.
                    FaceCase{"Mode2HalfWidth", 2, HalfWidthDigit, GothicFace},
                    FaceCase{"Mode3HalfWidth", 3, HalfWidthDigit, MinchoFace},
                    FaceCase{"Mode4HalfWidth", 4, HalfWidthDigit, MinchoFace},
                    FaceCase{"NegativeModeKanji", -1, Kanji, GothicFace},
                    FaceCase{"NegativeModeHalfWidth", -1, HalfWidthDigit, GothicFace},
                    FaceCase{"UnknownModeKanji", 5, Kanji, GothicFace}),
    [](const testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST(FaceChoice, LongVowelMarkTakesTheFaceOfItsStroke) {
    const QString drawn = verticalFormOf(QStringLiteral("ー"), 3).drawn;
    EXPECT_EQ(faceFor(3, shiftJisCodeOf(drawn)), MinchoFace);
    // The mark's own code, 0x815B or -32421, lies below the kanji, where mode 3 chooses the other
    // face.
    EXPECT_EQ(faceFor(3, shiftJisCodeOf(QStringLiteral("ー"))), GothicFace);
}

}  // namespace
