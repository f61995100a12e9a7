#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "InputLimits.h"

namespace {

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The targets fuzz/CMakeLists.txt builds, in its order.
QStringList builtTargets() {
    static const QRegularExpression line(QStringLiteral("^fareboard_fuzz_target\\((\\w+) "),
                                         QRegularExpression::MultilineOption);
    QStringList names;
    const QString text =
        QString::fromUtf8(fileText(QStringLiteral(FAREBOARD_FUZZ_FOLDER "/CMakeLists.txt")));
    for (const QRegularExpressionMatch& match : line.globalMatch(text))
        names << match.captured(1);
    return names;
}

}  // namespace

TEST(InputLimits, TheTableHoldsEveryTargetBuilt) {
    QStringList rows;
    for (const FuzzInputs::Target& target : FuzzInputs::Targets())
        rows << QString::fromLatin1(target.name);
    EXPECT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows, builtTargets());
}

// Each target is given inputs up to its reader's limit; past libFuzzer's own default the
// lengths are not grown a few bytes at a time, and the corpus holds an input near the limit.
TEST(InputLimits, EveryTargetHasItsLengthAndAnInputNearIt) {
    for (const FuzzInputs::Target& target : FuzzInputs::Targets()) {
        SCOPED_TRACE(target.name);
        const QStringList flags = FuzzInputs::FuzzerFlags(target);
        ASSERT_FALSE(flags.isEmpty());
        EXPECT_EQ(flags[0], QStringLiteral("-max_len=%1").arg(target.maxLength));
        EXPECT_EQ(flags.contains(QStringLiteral("-len_control=0")),
                  target.maxLength > FuzzInputs::FuzzerDefaultMaxLength);
        EXPECT_NE(QByteArray(target.limit), QByteArray());
        EXPECT_EQ(FuzzInputs::NearLimitInput(target).size(), target.maxLength - 1);
    }
}

// The script takes the flags from the table, not numbers of its own.
TEST(InputLimits, TheFuzzScriptTakesTheTablesFlags) {
    const QByteArray script = fileText(QStringLiteral(FAREBOARD_SCRIPTS_FOLDER "/fuzz"));
    EXPECT_TRUE(script.contains("fuzz_inputs \"$target\"")) << script.toStdString();
    EXPECT_FALSE(script.contains("-max_len=")) << script.toStdString();
}
