#include <gtest/gtest.h>

#include "host/ByteText.h"
#include "host/ShiftJis.h"

using ApiLib::LenB_ASCII;
using ApiLib::MidB_ASCII;

TEST(ShiftJis, RoundTripsJapaneseAndAscii) {
    const QString text = QStringLiteral("市役所前（仮）ｱ12ー～");
    const QByteArray bytes = ShiftJis::encode(text);
    EXPECT_EQ(bytes.left(2), QByteArray("\x8E\x73"));
    EXPECT_EQ(ShiftJis::decode(bytes), text);
}

TEST(ShiftJis, SubstitutesWhatHasNoForm) {
    EXPECT_EQ(ShiftJis::encode(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(ShiftJis::encode(QStringLiteral("é")), QByteArray("?"));
    // A lone lead byte at the end and an undefined lead byte both become the default char.
    EXPECT_EQ(ShiftJis::decode(QByteArray("1\x8E")), QStringLiteral("1・"));
    EXPECT_EQ(ShiftJis::decode(QByteArray("\xA0"
                                          "A")),
              QStringLiteral("・A"));
}

TEST(ByteText, LengthCountsDoubleByteCharactersTwice) {
    EXPECT_EQ(LenB_ASCII(ShiftJis::encode(QString())), 0);
    EXPECT_EQ(LenB_ASCII(ShiftJis::encode(QStringLiteral("abc"))), 3);
    EXPECT_EQ(LenB_ASCII(ShiftJis::encode(QStringLiteral("市役所前"))), 8);
    EXPECT_EQ(LenB_ASCII(ShiftJis::encode(QStringLiteral("1番"))), 3);
    EXPECT_EQ(LenB_ASCII(ShiftJis::encode(QStringLiteral("ｱ"))), 1);
}

TEST(ByteText, MidTakesBytesFromOneBasedPosition) {
    const QByteArray text = ShiftJis::encode(QStringLiteral("1市役"));  // 31 8E 73 96 F0
    struct Case {
        int position;
        int count;
        QByteArray expected;
    };
    const Case cases[] = {
        {1, 2, QByteArray("1\x8E")},  // splits the double-byte character
        {2, 2, QByteArray("\x8E\x73")}, {4, 2, QByteArray("\x96\xF0")},
        {5, 2, QByteArray("\xF0")},  // a last single byte
        {6, 2, QByteArray()},        // past the end
        {100, 2, QByteArray()},         {1, 0, QByteArray()},
        {0, 2, QByteArray()},           {1, 99, text},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MidB_ASCII(text, c.position, c.count), c.expected)
            << "position " << c.position << " count " << c.count;
    }
}
