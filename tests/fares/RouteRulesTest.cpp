/*
 * Tests the rules that turn texts for folder, route and section into a fare file path and a
 * section number. A path is the folder with its separator, the route as a plain decimal and the
 * extension .hy3. Texts that are empty or only partly numeric are not refused but still give a
 * route or section.
 */
#include <gtest/gtest.h>

#include "fares/RouteRules.h"

namespace {

struct TextCase {
    QString in;
    QString out;
};

}  // namespace

TEST(RouteRules, SeparatorOnlyWhenNeeded) {
    // Either separator at the end is enough; otherwise a backslash is added. An empty folder stays
    // empty, which leaves the path relative.
    const TextCase cases[] = {
        {QString(), QString()},
        {QStringLiteral("C:\\fare"), QStringLiteral("C:\\fare\\")},
        {QStringLiteral("C:\\fare\\"), QStringLiteral("C:\\fare\\")},
        {QStringLiteral("/data/fare/"), QStringLiteral("/data/fare/")},
        {QStringLiteral("fare"), QStringLiteral("fare\\")},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(fares::FolderWithSeparator(c.in), c.out) << c.in.toStdString();
    }
}

TEST(RouteRules, RouteNumberIsTheCanonicalDecimal) {
    // Blanks are skipped, so " 1 2" gives 12. Reading stops at the first character that does not
    // fit: 7号 gives 7 and 2e gives 2. With no digits the result is 0.
    const TextCase cases[] = {
        {QStringLiteral("00012"), QStringLiteral("12")},
        {QString(), QStringLiteral("0")},
        {QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("00000"), QStringLiteral("0")},
        {QStringLiteral("99999"), QStringLiteral("99999")},
        {QStringLiteral(" 1 2"), QStringLiteral("12")},
        {QStringLiteral("7号"), QStringLiteral("7")},
        {QStringLiteral("1.50"), QStringLiteral("1.5")},
        {QStringLiteral("-3"), QStringLiteral("-3")},
        {QStringLiteral("-0"), QStringLiteral("0")},
        {QStringLiteral("1e2"), QStringLiteral("100")},
        {QStringLiteral("2e"), QStringLiteral("2")},
        {QStringLiteral("."), QStringLiteral("0")},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(fares::RouteNumberText(c.in), c.out) << c.in.toStdString();
    }
}

TEST(RouteRules, FareFilePathJoinsFolderRouteAndExtension) {
    EXPECT_EQ(fares::FareFilePath(QString(), QStringLiteral("00012")), QStringLiteral("12.hy3"));
    EXPECT_EQ(fares::FareFilePath(QStringLiteral("fare"), QString()),
              QStringLiteral("fare\\0.hy3"));
    EXPECT_EQ(fares::FareFilePath(QStringLiteral("fare/"), QStringLiteral("31")),
              QStringLiteral("fare/31.hy3"));
}

TEST(RouteRules, SectionIsRoundedAndKeptWithin1To300) {
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4, while 0.5 becomes
    // 0 and is raised to 1. The limit has to be applied before the value is narrowed to 16 bits:
    // 99999 narrowed first would be -31073 and end as 1 instead of 300.
    const struct {
        QString text;
        qint16 section;
    } cases[] = {
        {QString(), 1},
        {QStringLiteral("0"), 1},
        {QStringLiteral("000"), 1},
        {QStringLiteral("1"), 1},
        {QStringLiteral("007"), 7},
        {QStringLiteral("300"), 300},
        {QStringLiteral("301"), 300},
        {QStringLiteral("999"), 300},
        {QStringLiteral("0.5"), 1},
        {QStringLiteral("1.5"), 2},
        {QStringLiteral("2.5"), 2},
        {QStringLiteral("3.5"), 4},
        {QStringLiteral("-4"), 1},
        {QStringLiteral("99999"), 300},
        {QStringLiteral("1e9"), 300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fares::SectionFromText(c.text), c.section) << c.text.toStdString();
    }
}
