/*
 * The fare tool is run in-process with real files in a temporary folder, and each test judges it
 * by exit code, the two text outputs and the files left behind. Fixture helpers write the inputs,
 * run one command and read the results.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "FareBytes.h"
#include "fares/FareTool.h"

namespace {

class FareToolTest : public testing::Test {
  protected:
    int run(const QStringList& arguments) {
        // Emptied for each run, so a check after several runs sees only the text of the last one.
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        return FareTool::Run(arguments, outStream, errStream);
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        // A failed ASSERT leaves only this helper, not the calling test. The file is closed when
        // the helper returns, before the tool opens it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const char* name) const {
        QFile file(path(name));
        // A missing file reads as empty, so tests that expect no output file ask QFile::exists
        // instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString out;
    QString err;
};

}  // namespace

TEST_F(FareToolTest, ConvertsBothWaysAndChecks) {
    write("in.csv", "駅前,1,170\n本町,2,180,170\n");
    EXPECT_EQ(run({"to-hy3", path("in.csv"), path("1.hy3")}), FareTool::Success)
        << err.toStdString();
    EXPECT_EQ(read("1.hy3"), FareBytes()
                                 .count(2)
                                 .record(QStringLiteral("駅前"), 1, {170})
                                 .record(QStringLiteral("本町"), 2, {180, 170})
                                 .bytes());

    EXPECT_EQ(run({"check", path("1.hy3")}), FareTool::Success);
    EXPECT_TRUE(out.contains(QStringLiteral("record count 2, 2 complete records")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("stops: 駅前 .. 本町")));

    EXPECT_EQ(run({"to-csv", path("1.hy3"), path("out.csv")}), FareTool::Success);
    // Columns left at 0 after the last fare are not written out. What comes before the two rows is
    // left open.
    EXPECT_TRUE(read("out.csv").endsWith("駅前,1,170\n本町,2,180,170\n"));
}

TEST_F(FareToolTest, BadFilesExitNonZeroAndWriteNothing) {
    write("bad.csv", "駅前,1,abc\n");
    // The column in the message is the fare column, so column 1 is the third value of the line.
    EXPECT_EQ(run({"to-hy3", path("bad.csv"), path("bad.hy3")}), FareTool::BadData);
    EXPECT_TRUE(err.contains(QStringLiteral("line 1: column 1 \"abc\""))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(path("bad.hy3")));

    // One byte short is enough to make the second record incomplete.
    write("cut.hy3", FareBytes::route(2).chopped(1));
    write("good.hy3", FareBytes::route(2));
    // One bad file decides the exit code, even after a good one.
    EXPECT_EQ(run({"check", path("good.hy3"), path("cut.hy3")}), FareTool::BadData);
    EXPECT_TRUE(out.contains(QStringLiteral("error: the file ends inside record 2 of 2")));
    EXPECT_TRUE(out.contains(QStringLiteral("BAD")));

    EXPECT_EQ(run({"to-csv", path("cut.hy3"), path("cut.csv")}), FareTool::BadData);
    EXPECT_FALSE(QFile::exists(path("cut.csv")));
}

TEST_F(FareToolTest, WrongArgumentsOrMissingFilesShowWhy) {
    EXPECT_EQ(run({}), FareTool::UsageOrAccess);
    EXPECT_TRUE(err.startsWith(QStringLiteral("usage: faretool")));
    // The target path is missing.
    EXPECT_EQ(run({"to-hy3", path("in.csv")}), FareTool::UsageOrAccess);
    // Help that was asked for goes to the normal output and succeeds; the same text after a wrong
    // call goes to the error output.
    EXPECT_EQ(run({"help"}), FareTool::Success);
    EXPECT_TRUE(out.startsWith(QStringLiteral("usage: faretool")));
    EXPECT_EQ(run({"check", path("none.hy3")}), FareTool::UsageOrAccess);
    EXPECT_TRUE(err.startsWith(QStringLiteral("cannot read ") + path("none.hy3")));
}
