#include <gtest/gtest.h>

#include <limits>

#include "board/DigitText.h"

namespace {

// What each digit position of the cell shows: the lit character, or '_' where only the unlit
// 8 shows (no character, or a space).
QString Positions(const QString& text, int digitCount) {
    QString positions = text.rightJustified(digitCount, QLatin1Char('_'));
    return positions.replace(QLatin1Char(' '), QLatin1Char('_'));
}

struct Case {
    QVariant value;
    DigitTextSettings settings;  // ZeroMode, Shift, FillZero, digitCount
    const char* shows;
};

QString Describe(const Case& c) {
    return QStringLiteral("%1 (%2) zero %3 shift %4 fill %5 keta %6")
        .arg(c.value.toString(), QString::fromLatin1(c.value.typeName()))
        .arg(c.settings.ZeroMode)
        .arg(c.settings.Shift)
        .arg(c.settings.FillZero)
        .arg(c.settings.digitCount);
}

}  // namespace

TEST(DigitText, EachPositionShowsWhatTheRulesGive) {
    const QString empty;
    const Case cases[] = {
        {120, {0, 0, 0, 4}, "_120"},
        // Zero, minus one and the empty text under the four zero rules.
        {0, {0, 0, 0, 4}, "____"},
        {0, {1, 0, 0, 4}, "___0"},
        {0, {2, 0, 0, 4}, "____"},
        {0, {3, 0, 0, 4}, "___0"},
        {-1, {0, 0, 0, 4}, "__-1"},
        {-1, {1, 0, 0, 4}, "__-1"},
        {-1, {2, 0, 0, 4}, "___0"},
        {-1, {3, 0, 0, 4}, "___0"},
        {empty, {0, 0, 0, 4}, "____"},
        {empty, {1, 0, 0, 4}, "___0"},
        {empty, {2, 0, 0, 4}, "____"},
        {empty, {3, 0, 0, 4}, "___0"},
        {QVariant(), {1, 0, 0, 4}, "___0"},
        // A zero rule outside 0 to 3 leaves the value alone.
        {0, {7, 0, 0, 4}, "___0"},
        {empty, {-1, 0, 0, 4}, "____"},
        // Zero fill, shift and the rightmost digitCount characters.
        {5, {0, 0, 3, 4}, "_005"},
        {5, {0, 1, 3, 4}, "005_"},
        {-5, {0, 0, 3, 4}, "-005"},
        {0, {1, 0, 3, 4}, "_000"},
        {0, {0, 0, 3, 4}, "____"},  // zero shows nothing, so there is no number to fill
        {7, {0, 0, 9, 4}, "0007"},
        {7, {0, 0, -2, 4}, "___7"},
        {7, {0, 9, 0, 4}, "____"},
        {7, {0, -3, 0, 4}, "___7"},
        {12345, {0, 0, 0, 4}, "2345"},
        {120, {0, 0, 0, 2}, "20"},
        {120, {0, 0, 0, 0}, ""},
        {std::numeric_limits<qlonglong>::min(), {0, 0, 2, 4}, "5808"},
        // Fractions: plain decimal, rounded half away from zero when filled.
        {120.0, {0, 0, 0, 4}, "_120"},
        {1.5, {0, 0, 0, 4}, "_1.5"},
        {2.5, {0, 0, 1, 4}, "___3"},
        {-2.5, {0, 0, 2, 4}, "_-03"},
        {-0.4, {0, 0, 2, 4}, "__00"},
        // Texts: a numeric text counts as its number; any other text is shown unchanged.
        {QStringLiteral("--"), {0, 0, 3, 4}, "__--"},
        {QStringLiteral("abc"), {3, 0, 2, 4}, "_abc"},
        {QStringLiteral("0"), {0, 0, 0, 4}, "____"},
        {QStringLiteral("-1"), {2, 0, 0, 4}, "___0"},
        {QStringLiteral("00012"), {0, 0, 0, 4}, "0012"},
        {QStringLiteral("00012"), {0, 0, 3, 4}, "_012"},
        {QStringLiteral(" 7 "), {0, 0, 2, 4}, "__07"},
        {QStringLiteral(" "), {1, 0, 0, 4}, "____"},  // the blank of a settings load
        {QStringLiteral("inf"), {0, 0, 2, 4}, "_inf"},
    };
    for (const Case& c : cases) {
        const QString text = DigitText(c.value, c.settings);
        EXPECT_LE(text.size(), qMax<int>(c.settings.digitCount, 0)) << Describe(c).toStdString();
        EXPECT_EQ(Positions(text, qMax<int>(c.settings.digitCount, 0)), QLatin1String(c.shows))
            << Describe(c).toStdString();
    }
}

TEST(DigitText, ShiftAppendsSpacesAfterTheValue) {
    EXPECT_EQ(DigitText(5, {0, 1, 3, 4}), QStringLiteral("005 "));
    EXPECT_EQ(DigitText(0, {0, 2, 0, 4}), QStringLiteral("  "));
    EXPECT_EQ(DigitText(7, {0, 20, 0, 4}), QStringLiteral("    "));
}
