/*
 * Tests the Shift-JIS conversion and the byte counting done on its result. ShiftJis turns a
 * QString into bytes and back, and ByteLength and ByteSlice work on those bytes, where a character
 * takes one or two. What has no counterpart is replaced rather than refused, by ? when encoding
 * and by ・ when decoding.
 */
#include <gtest/gtest.h>

#include "host/ByteText.h"
#include "host/ShiftJis.h"

using host::ByteLength;
using host::ByteSlice;

TEST(ShiftJis, RoundTripsJapaneseAndAscii) {
    // Shift-JIS tables differ on the Unicode partner of ～, so the round trip holds only if both
    // directions agree on one.
    const QString text = QStringLiteral("市役所前（仮）ｱ12ー～");
    const QByteArray bytes = ShiftJis::encode(text);
    EXPECT_EQ(bytes.left(2), QByteArray("\x8E\x73"));
    EXPECT_EQ(ShiftJis::decode(bytes), text);
}

TEST(ShiftJis, EncodeSubstitutesWhatHasNoForm) {
    // The emoji is two UTF-16 units but one character, so it must give one ? and not two.
    EXPECT_EQ(ShiftJis::encode(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(ShiftJis::encode(QStringLiteral("é")), QByteArray("?"));
}

namespace {

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    const char16_t* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase.
void PrintTo(const DecodeCase& row, std::ostream* out) {
    *out << row.name;
}

class ShiftJisDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(ShiftJisDecode, OneDefaultCharacterPerUndefinedCharacter) {
    EXPECT_EQ(ShiftJis::decode(GetParam().bytes), QString::fromUtf16(GetParam().text));
}

// An undefined pair is consumed whole: after EB 40 the A is read as itself. A lead byte before a
// byte that cannot follow it is consumed alone, so 8E 0A gives ・ and keeps the line feed. Literals
// are split before an A because it would otherwise count as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftJisDecode,
    testing::Values(DecodeCase{"LoneLeadByteAtEnd", "1\x8E", u"1・"},
                    DecodeCase{"UndefinedSingleByte",
                               "\xA0"
                               "A",
                               u"・A"},
                    DecodeCase{"UndefinedPairInUserArea",
                               "\xEB\x40"
                               "A",
                               u"・A"},
                    DecodeCase{"UndefinedPairAfterSymbols", "\x81\xAD\x8E\x73", u"・市"},
                    DecodeCase{"LeadByteBeforeNonTrailByte",
                               "\x8E"
                               "\x7F",
                               u"・\x7F"},
                    DecodeCase{"LeadByteBeforeControlByte", "\x8E\n", u"・\n"}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

}  // namespace

TEST(ByteText, LengthCountsDoubleByteCharactersTwice) {
    EXPECT_EQ(ByteLength(ShiftJis::encode(QString())), 0);
    EXPECT_EQ(ByteLength(ShiftJis::encode(QStringLiteral("abc"))), 3);
    EXPECT_EQ(ByteLength(ShiftJis::encode(QStringLiteral("市役所前"))), 8);
    EXPECT_EQ(ByteLength(ShiftJis::encode(QStringLiteral("1番"))), 3);
    EXPECT_EQ(ByteLength(ShiftJis::encode(QStringLiteral("ｱ"))), 1);
}

TEST(ByteText, MidTakesBytesFromOneBasedPosition) {
    const QByteArray text = ShiftJis::encode(QStringLiteral("1市役"));  // 31 8E 73 96 F0
    struct Case {
        int position;
        int count;
        QByteArray expected;
    };
    // The count is limited to what is left: from position 5 only F0 remains of the two bytes asked
    // for. Position 0 gives nothing rather than starting at the first byte.
    const Case cases[] = {
        {1, 2, QByteArray("1\x8E")},  // splits the double-byte character
        {2, 2, QByteArray("\x8E\x73")}, {4, 2, QByteArray("\x96\xF0")},
        {5, 2, QByteArray("\xF0")},  // a last single byte
        {6, 2, QByteArray()},        // past the end
        {100, 2, QByteArray()},         {1, 0, QByteArray()},
        {0, 2, QByteArray()},           {1, 99, text},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ByteSlice(text, c.position, c.count), c.expected)
            << "position " << c.position << " count " << c.count;
    }
}
