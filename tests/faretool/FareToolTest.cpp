/*
 * The tool's verbs are run in-process on files in a temporary folder, covering fare conversion,
 * checking and the announcement tapes. The inherited run leaves the exit code, normal output and
 * error output for the test to judge, next to the files written. The reading verbs are called
 * directly through ReadingTool, with streams of their own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "FareBytes.h"
#include "FareToolRun.h"
#include "faretool/FareTool.h"
#include "faretool/ReadingTool.h"
#include "host/ShiftJis.h"
#include "sound/VoiceModules.h"

namespace {

// Adds helpers that take plain literals; run, the output strings and the temporary folder come
// from the base class.
class FareToolTest : public FareToolRun {
  protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        // ASSERT needs a function that returns void, and it ends only this helper when it fails.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // This overload hides the base one of the same name, so the call has to be qualified.
    QByteArray read(const char* name) const { return FareToolRun::read(QString::fromUtf8(name)); }
};

}  // namespace

TEST_F(FareToolTest, ConvertsBothWaysAndChecks) {
    write("in.csv", "駅前,1,170\n本町,2,180,170\n");
    EXPECT_EQ(run({"to-hy3", path("in.csv"), path("1.hy3")}), FareTool::Success)
        << err.toStdString();
    // Columns that are not given are 0 in the record, and the CSV below drops them again after the
    // last fare.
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
    EXPECT_TRUE(read("out.csv").endsWith("駅前,1,170\n本町,2,180,170\n"));
}

TEST_F(FareToolTest, BadFilesExitNonZeroAndWriteNothing) {
    write("bad.csv", "駅前,1,abc\n");
    EXPECT_EQ(run({"to-hy3", path("bad.csv"), path("bad.hy3")}), FareTool::BadData);
    EXPECT_TRUE(err.contains(QStringLiteral("line 1: column 1 \"abc\""))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(path("bad.hy3")));

    write("cut.hy3", FareBytes::route(2).chopped(1));
    write("good.hy3", FareBytes::route(2));
    // The good file comes first, yet the exit code reports the bad one.
    EXPECT_EQ(run({"check", path("good.hy3"), path("cut.hy3")}), FareTool::BadData);
    EXPECT_TRUE(out.contains(QStringLiteral("error: the file ends inside record 2 of 2")));
    EXPECT_TRUE(out.contains(QStringLiteral("BAD")));

    EXPECT_EQ(run({"to-csv", path("cut.hy3"), path("cut.csv")}), FareTool::BadData);
    EXPECT_FALSE(QFile::exists(path("cut.csv")));
}

TEST_F(FareToolTest, WrongArgumentsOrMissingFilesShowWhy) {
    EXPECT_EQ(run({}), FareTool::UsageOrAccess);
    EXPECT_TRUE(err.startsWith(QStringLiteral("usage: faretool")));
    EXPECT_EQ(run({"to-hy3", path("in.csv")}), FareTool::UsageOrAccess);
    EXPECT_EQ(run({"help"}), FareTool::Success);
    EXPECT_TRUE(out.startsWith(QStringLiteral("usage: faretool")));
    // A file that cannot be read gives a different exit code from one with bad content.
    EXPECT_EQ(run({"check", path("none.hy3")}), FareTool::UsageOrAccess);
    EXPECT_TRUE(err.startsWith(QStringLiteral("cannot read ") + path("none.hy3")));
}

// to-hy3 and check apply one rule: a route needs two stops.
TEST_F(FareToolTest, OneStopIsRefusedByEveryVerb) {
    write("one.csv", "駅前,1,170\n");
    EXPECT_EQ(run({"to-hy3", path("one.csv"), path("one.hy3")}), FareTool::BadData);
    EXPECT_TRUE(err.contains(u"one stop"_qs)) << err.toStdString();
    EXPECT_FALSE(QFile::exists(path("one.hy3")));
    // Built directly as bytes, because to-hy3 refuses to make such a file.
    write("one.hy3", FareBytes::route(1));
    EXPECT_EQ(run({"check", path("one.hy3")}), FareTool::BadData);
    EXPECT_TRUE(out.contains(u"error: one stop"_qs)) << out.toStdString();
    EXPECT_EQ(run({"to-csv", path("one.hy3"), path("one.csv")}), FareTool::BadData);
}

TEST_F(FareToolTest, ReadsOnlyRegularFilesUpToTheLimit) {
    // This device delivers bytes without end, so it has to be refused by its kind before reading
    // starts.
    EXPECT_EQ(run({"check", u"/dev/zero"_qs}), FareTool::UsageOrAccess);
    EXPECT_TRUE(err.contains(u"not a regular file"_qs)) << err.toStdString();
    {
        // The inner block closes the file before the tool opens it. Growing it by resize gives the
        // size, one byte over the limit, without writing the content.
        QFile big(path("big.hy3"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(FareTool::InputSizeLimit + 1));
    }
    EXPECT_EQ(run({"check", path("big.hy3")}), FareTool::UsageOrAccess);
    EXPECT_TRUE(err.contains(u"larger than"_qs)) << err.toStdString();
}

// Names come from the file and may hold anything. A long one is cut to 40 characters followed by
// its full byte length, control bytes are printed as escapes so that they do not reach the
// terminal, and a byte that does not decode is shown as a middle dot. None of this makes the file
// bad: the exit code stays Success.
TEST_F(FareToolTest, CheckShowsNamesCutEscapedAndWithBadBytesNamed) {
    write("odd.hy3", FareBytes()
                         .count(2)
                         .record(QByteArray(40000, 'N'), 1)
                         .record(QByteArray("\x1B]0;x\x07\x81"), 2)
                         .bytes());
    EXPECT_EQ(run({"check", path("odd.hy3")}), FareTool::Success);
    EXPECT_TRUE(out.contains(QString(40, u'N') + u"… (40000 bytes) .. "_qs)) << out.toStdString();
    // A run of 41 would mean that the cut came too late.
    EXPECT_FALSE(out.contains(QString(41, u'N')));
    EXPECT_FALSE(out.contains(QChar(0x1B)));
    EXPECT_TRUE(out.contains(u"record 2 (\\x1b]0;x\\x07・): bytes that are not Shift_JIS"_qs))
        << out.toStdString();
}

TEST_F(FareToolTest, ToCsvSaysWhichNamesItReplaced) {
    // 0x81 opens a two-byte character, but the name ends there. The conversion still succeeds with
    // a replacement character, so the warning is the only sign that the CSV differs from the file.
    write("sjis.hy3",
          FareBytes().count(2).record(QByteArray("A\x81"), 1).record(QByteArray("B"), 2).bytes());
    EXPECT_EQ(run({"to-csv", path("sjis.hy3"), path("sjis.csv")}), FareTool::Success);
    EXPECT_TRUE(err.contains(u"warning: record 1 (A・): bytes that are not Shift_JIS"_qs))
        << err.toStdString();
}

// Three stops give two entries, since the stop where the run begins is not announced. The starter
// tape is Shift_JIS with CRLF line ends, and the comparisons are exact, so encoding, line ends and
// flags all count.
TEST_F(FareToolTest, StarterTapeAndTapeConversionsBothWays) {
    write("fares.csv", "駅前,1\n市役所前,2\n終点,3\n");
    EXPECT_EQ(run({"tape-start", path("fares.csv"), path("7tp.csv")}), FareTool::Success)
        << err.toStdString();
    EXPECT_EQ(read("7tp.csv"),
              ShiftJis::encode(u"次は、市役所前です。,1,1\r\n次は、終点です。,1,1\r\n"_qs));

    EXPECT_EQ(run({"tape-to-utf8", path("7tp.csv"), path("tape.csv")}), FareTool::Success);
    // Only the encoding changes; the CRLF stays and no byte order mark is added.
    EXPECT_EQ(read("tape.csv"),
              u"次は、市役所前です。,1,1\r\n次は、終点です。,1,1\r\n"_qs.toUtf8());

    // An edited file may begin with a byte order mark and use bare LF. The mark is dropped and the
    // line ends become CRLF, while the quotes stay because the text contains a comma.
    write("edited.csv", "\xEF\xBB\xBF\"発車します, ご注意ください\",0,2\n次は、終点です。,1,1\n");
    EXPECT_EQ(run({"tape-to-sjis", path("edited.csv"), path("8tp.csv")}), FareTool::Success)
        << err.toStdString();
    EXPECT_EQ(
        read("8tp.csv"),
        ShiftJis::encode(u"\"発車します, ご注意ください\",0,2\r\n次は、終点です。,1,1\r\n"_qs));
}

// Plain encoding would put a question mark in place of the emoji, so the conversion refuses
// instead and writes nothing. Entries are counted from 1 in the message.
TEST_F(FareToolTest, TapeTextWithoutAShiftJisFormIsRefusedWithItsEntry) {
    write("emoji.csv", "次は、駅前です。,1,1\n😀,0,0\n");
    EXPECT_EQ(run({"tape-to-sjis", path("emoji.csv"), path("9tp.csv")}), FareTool::BadData);
    EXPECT_TRUE(err.contains(u"2 番目の案内文にShift_JIS で書けない文字があります。"_qs))
        << err.toStdString();
    EXPECT_FALSE(QFile::exists(path("9tp.csv")));
}

// This test program never loads the speech module, so hiding it is seen.
TEST(FareToolReadings, WithoutTheSpeechModuleTheReadingVerbsSaySoAndExitWith2) {
    QTemporaryDir empty;
    // An empty folder as the only place to search makes the module impossible to find, whatever is
    // installed on the machine.
    VoiceModules::SetSearchFolders({empty.path()});
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int exit = ReadingTool::Run({u"reading"_qs, u"次は"_qs}, outStream, errStream);
    // The setting outlasts this call and the folder is deleted at the end of the test, so it is
    // taken out again before the checks.
    VoiceModules::SetSearchFolders({});
    EXPECT_EQ(exit, 2);
    EXPECT_TRUE(err.contains(u"speech is not installed"_qs)) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());
}
