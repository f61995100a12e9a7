/*
 * Checks decoding, refusing, finding and writing announcement files. Tables of byte strings go
 * straight to the decoder and are compared by line count and entries, or by failure code. The
 * tests on disk write files to a temporary folder and read them back by route number. Round trips
 * through the other encoding and through the writer must give the same entries as the direct way.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "FailureCode.h"
#include "announce/AnnouncementFileReader.h"
#include "announce/AnnouncementFileWriter.h"
#include "host/ShiftJis.h"

namespace {

// Encodes a UTF-16 literal to Shift_JIS bytes. The text ends at its first zero character, so a
// case cannot hold one.
QByteArray sjis(const char16_t* text) {
    return ShiftJis::encode(QString::fromUtf16(text));
}

// The line count is kept apart from the entries because the two can differ: a blank line counts
// without an entry here, and a quoted text may span two lines. The name becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    qint32 lineCount;
    std::vector<TapeEntry> entries;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const ReadCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class AnnouncementRead : public testing::TestWithParam<ReadCase> {};

TEST_P(AnnouncementRead, GivesTheLinesAndEntries) {
    const announce::AnnouncementFile file = announce::DecodeAnnouncementFile(GetParam().bytes);
    EXPECT_EQ(file.lineCount, GetParam().lineCount);
    EXPECT_EQ(file.entries, GetParam().entries);
}

// Fields are taken three at a time, whatever the line breaks: "a,1", "2,b,0,0" gives a,1,2 and
// b,0,0. With a blank line between two entries the count is 3, while the entries stay at 2. A
// quoted text over two lines counts 2 and gives one entry with the break inside. UTF-8 is
// recognised with and without the byte order mark, and the mark does not become part of the first
// text.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnouncementRead,
    testing::Values(
        ReadCase{"KanaAndKanji",
                 sjis(u"次は、市役所前です。,1,2\r\nお降りの方はお知らせください,0,0\r\n"),
                 2,
                 {{u"次は、市役所前です。"_qs, 1, 2}, {u"お降りの方はお知らせください"_qs, 0, 0}}},
        ReadCase{"QuotedComma", "\"left, right\",0,3\r\n", 1, {{u"left, right"_qs, 0, 3}}},
        ReadCase{"LfOnlyAndNoFinalBreak", "a,1,1\nb,0,0", 2, {{u"a"_qs, 1, 1}, {u"b"_qs, 0, 0}}},
        ReadCase{"SpacesAroundNumbers", "a, 1 ,-2\r\n", 1, {{u"a"_qs, 1, -2}}},
        ReadCase{
            "FieldsRunOnAcrossLines", "a,1\r\n2,b,0,0\r\n", 2, {{u"a"_qs, 1, 2}, {u"b"_qs, 0, 0}}},
        ReadCase{"BlankLineIsASilentEntryAtTheEnd",
                 "a,1,1\r\n\r\nb,0,0\r\n",
                 3,
                 {{u"a"_qs, 1, 1}, {u"b"_qs, 0, 0}}},
        ReadCase{"QuotedTextSpanningLines", "\"a\r\nb\",1,1\r\n", 2, {{u"a\r\nb"_qs, 1, 1}}},
        ReadCase{"Utf8",
                 u"次は、市役所前です。,1,2\r\n"_qs.toUtf8(),
                 1,
                 {{u"次は、市役所前です。"_qs, 1, 2}}},
        ReadCase{"Utf8WithByteOrderMark",
                 "\xEF\xBB\xBF" + u"発車します,0,0\n"_qs.toUtf8(),
                 1,
                 {{u"発車します"_qs, 0, 0}}},
        ReadCase{"ByteOrderMarkBeforeAscii",
                 "\xEF\xBB\xBF"
                 "a,1,1\r\n",
                 1,
                 {{u"a"_qs, 1, 1}}},
        // Half-width katakana are single high bytes in Shift_JIS; this line of them is not UTF-8.
        ReadCase{
            "ShiftJisHalfWidthKana", sjis(u"ﾂｷﾞﾊ ｴｷﾏｴ,1,1\r\n"), 1, {{u"ﾂｷﾞﾊ ｴｷﾏｴ"_qs, 1, 1}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Input that must fail, with the code of the failure it must raise.
struct RefusedCase {
    const char* name;
    QByteArray bytes;
    int code;
};

void PrintTo(const RefusedCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class AnnouncementRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(AnnouncementRefused, FailsWithItsCode) {
    EXPECT_EQ(failureCode([&] { announce::DecodeAnnouncementFile(GetParam().bytes); }),
              GetParam().code);
}

// Two lines call for six fields, so "a,1,1" and "b,1" run out at the sixth. Six fields on one line
// are a second entry where one line allows one. 40000 lies above 32767, the top of a signed 16-bit
// number. A quote may open a field but not stand inside an unquoted one, and it must be closed
// before the file ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnouncementRefused,
    testing::Values(
        RefusedCase{"EmptyFile", "", Failure::InputPastEnd},
        RefusedCase{"LineOfTwoFields", "a,1,1\r\nb,1\r\n", Failure::InputPastEnd},
        RefusedCase{"NumberFieldNotANumber", "a,x,1\r\n", Failure::InvalidPropertyValue},
        RefusedCase{"NumberBeyond16Bits", "a,1,40000\r\n", Failure::InvalidPropertyValue},
        RefusedCase{"MoreEntriesThanLines", "a,1,1,b,0,0\r\n", Failure::IndexOutOfRange},
        RefusedCase{"QuoteInMidField", "a\"b,1,1\r\n", Failure::InvalidPropertyValue},
        RefusedCase{"QuoteOpenAtTheEnd", "\"a,1,1\r\n", Failure::InvalidPropertyValue},
        RefusedCase{"TextOverTheEntryLimit",
                    "a,1,1\r\n" + QByteArray(announce::EntryTextLimit + 1, 'x') + ",1,1\r\n",
                    Failure::InvalidPropertyValue}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The limit itself is still allowed; the refused case above is one byte longer.
TEST(AnnouncementRead, TakesATextOfTheEntryLimitWhole) {
    const QByteArray longest(announce::EntryTextLimit, 'x');
    const announce::AnnouncementFile file = announce::DecodeAnnouncementFile(longest + ",1,1\r\n");
    ASSERT_EQ(file.entries.size(), 1u);
    EXPECT_EQ(file.entries[0].Text.size(), announce::EntryTextLimit);
}

// Gives each test a fresh temporary folder, which goes away with the fixture.
class AnnouncementFileOnDisk : public testing::Test {
  protected:
    // The file is closed when the function returns, so its bytes are on disk before the test reads
    // them. An ASSERT here leaves only this helper, not the test that called it.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The readers are given the folder with a trailing backslash, so the text can be joined
    // directly with a file name.
    QString folderText() const { return folder.path() + u"\\"_qs; }

    QTemporaryDir folder;
};

// Route "123" stands for 123tp.csv; the file on disk is in capitals, so a plain comparison of
// names would miss it.
TEST_F(AnnouncementFileOnDisk, NameIsMatchedWithoutRegardToCase) {
    write(u"123TP.CSV"_qs, "a,1,1\r\n");
    EXPECT_EQ(announce::ReadAnnouncementFile(folderText(), u"123"_qs).entries.size(), 1u);
}

TEST_F(AnnouncementFileOnDisk, MissingDirectoryAndOversizedAreRefused) {
    EXPECT_EQ(failureCode([&] { announce::ReadAnnouncementFile(folderText(), u"5"_qs); }),
              Failure::FileNotFound);
    // A directory bearing the file's name is found but cannot be read as a file, which is a
    // different failure from a missing one.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"6tp.csv"_qs));
    EXPECT_EQ(failureCode([&] { announce::ReadAnnouncementFile(folderText(), u"6"_qs); }),
              Failure::PathFileAccess);
    // One byte over the limit is enough for the refusal.
    write(u"7tp.csv"_qs, QByteArray(announce::AnnouncementFileSizeLimit + 1, '\n'));
    EXPECT_EQ(failureCode([&] { announce::ReadAnnouncementFile(folderText(), u"7"_qs); }),
              Failure::Overflow);
}

// The sample tapes are real Japanese text in Shift_JIS: never taken for UTF-8, and the same
// texts saved as UTF-8, with or without the byte order mark, read as the same entries.
TEST(AnnouncementEncoding, SampleTapesReadTheSameInShiftJisAndUtf8) {
    for (const char* route : {"1tp.csv", "31tp.csv"}) {
        SCOPED_TRACE(route);
        QFile sample(QStringLiteral(FAREBOARD_SAMPLES_DIR "/") + QLatin1String(route));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        const QByteArray shiftJis = sample.readAll();
        // Without this the comparison below could pass on a sample that was UTF-8 from the start.
        ASSERT_TRUE(ShiftJis::isShiftJis(shiftJis));
        const announce::AnnouncementFile fromShiftJis = announce::DecodeAnnouncementFile(shiftJis);
        ASSERT_FALSE(fromShiftJis.entries.empty());
        // Two readings could agree and both be garbled; a known opening phrase shows that the text
        // was really decoded.
        EXPECT_TRUE(std::any_of(
            fromShiftJis.entries.begin(), fromShiftJis.entries.end(),
            [](const TapeEntry& entry) { return entry.Text.startsWith(u"次は、"_qs); }));

        const QByteArray utf8 = ShiftJis::decode(shiftJis).toUtf8();
        for (const QByteArray& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
            const announce::AnnouncementFile fromUtf8 = announce::DecodeAnnouncementFile(bytes);
            EXPECT_EQ(fromUtf8.lineCount, fromShiftJis.lineCount);
            EXPECT_EQ(fromUtf8.entries, fromShiftJis.entries);
        }
    }
}

TEST_F(AnnouncementFileOnDisk, Utf8FileIsReadAsUtf8) {
    write(u"3tp.csv"_qs, u"次は、市役所前です。,1,1\r\n"_qs.toUtf8());
    const announce::AnnouncementFile file = announce::ReadAnnouncementFile(folderText(), u"3"_qs);
    ASSERT_EQ(file.entries.size(), 1u);
    EXPECT_EQ(file.entries[0].Text, u"次は、市役所前です。"_qs);
}

// The texts hold quotes, a comma and a negative number, which a plain joining of fields would not
// bring back. Three line breaks for three entries show that the last line is closed as well.
TEST(AnnouncementWrite, ComesBackAsWritten) {
    const std::vector<TapeEntry> entries = {
        {u"次は、\"駅前\"です。"_qs, 1, 1}, {u"左, 右"_qs, 0, 2}, {u"発車します"_qs, -1, 0}};
    const QByteArray bytes = announce::EncodeAnnouncementFile(entries);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 3);
    const announce::AnnouncementFile file = announce::DecodeAnnouncementFile(bytes);
    EXPECT_EQ(file.lineCount, 3);
    EXPECT_EQ(file.entries, entries);
}

// The Hangul has no place in Shift_JIS, and a line break is refused by the writer although the
// reader accepts one inside quotes. The good entry in front makes the bad one the second, so the
// message must count from one.
TEST(AnnouncementWrite, RefusesWhatTheFileCannotHoldNamingTheEntry) {
    for (const QString& text : {u"Ω≠∞ 한국"_qs, u"二行\r\n目"_qs}) {
        try {
            announce::EncodeAnnouncementFile({{u"ok"_qs, 0, 0}, {text, 0, 0}});
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.description().startsWith(u"2 番目"_qs))
                << failure.description().toStdString();
        }
    }
}

}  // namespace
