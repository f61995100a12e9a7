// Inputs that once crashed, hung or misled a reader of this kind: each is refused with a
// clear error. Their bytes are in the committed corpora too.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextStream>

#include "FailureCode.h"
#include "FareBytes.h"
#include "fares/FareCsv.h"
#include "fares/FareFileCheck.h"
#include "fares/FareFileReader.h"
#include "faretool/FareTool.h"
#include "host/CsvReader.h"

namespace {

// Hands malformed CSV text, fare files that end too soon and a directory in place of a file to the
// readers, the converters and the command-line tool, and expects each to refuse. Two parameterized
// suites run named byte cases, so another reproducer is one more entry in a list; the directory
// needs a real path and has a test of its own.
struct CsvCase {
    const char* name;
    QByteArray bytes;
};

class RejectedCsv : public testing::TestWithParam<CsvCase> {};

TEST_P(RejectedCsv, IsAFaultForTheReaderAndTheConverter) {
    const Csv::Table table = Csv::Parse(GetParam().bytes);
    EXPECT_FALSE(table.ok());
    // The fault is placed where the bad quote stands, though an unterminated quote swallows the
    // newline and the second row as well.
    EXPECT_EQ(table.errorLine, 1);
    const fares::FareConversion conversion = fares::ConvertCsvToFareFile(GetParam().bytes);
    EXPECT_FALSE(conversion.ok());
    EXPECT_TRUE(conversion.Bytes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Reproducers, RejectedCsv,
                         testing::Values(CsvCase{"StrayQuote", "A\"B,1\nC,2\n"},
                                         CsvCase{"UnterminatedQuote", "\"A,1\nC,2\n"}),
                         [](const testing::TestParamInfo<CsvCase>& info) {
                             // GoogleTest appends this to the test's name, so case names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

struct FareFileCase {
    const char* name;
    QByteArray bytes;
};

class RejectedFareFile : public testing::TestWithParam<FareFileCase> {};

TEST_P(RejectedFareFile, EndsEarlyForTheReaderTheCheckerAndTheConverter) {
    const QByteArray bytes = GetParam().bytes;
    EXPECT_EQ(failureCode([&] { fares::ReadFareBytes(bytes); }), Failure::InputPastEnd);
    const fares::FareFileReport report = fares::CheckFareFile(bytes);
    EXPECT_TRUE(report.Truncated);
    EXPECT_EQ(report.CompleteRecords, 0);
    EXPECT_FALSE(report.ok());
    EXPECT_FALSE(fares::ConvertFareFileToCsv(bytes).ok());
}

// Both inputs promise more than they hold: the first counts 32767 records and ends there, the
// second gives a name length of 65535 with 3 bytes after it. Neither has one complete record.
INSTANTIATE_TEST_SUITE_P(
    Reproducers, RejectedFareFile,
    testing::Values(FareFileCase{"Count32767InATwoByteFile", FareBytes().count(32767).bytes()},
                    FareFileCase{"NameLengthFFFFInAShortFile",
                                 FareBytes().count(1).int16(0xFFFF).raw("abc").bytes()}),
    [](const testing::TestParamInfo<FareFileCase>& info) { return std::string(info.param.name); });

TEST(RejectedPath, ADirectoryGivenAsAFareFileIsNotFound) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(failureCode([&] { fares::FareFileReader reader(folder.path()); }),
              Failure::FileNotFound);

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    EXPECT_EQ(FareTool::Run({QStringLiteral("check"), folder.path()}, outStream, errStream),
              FareTool::UsageOrAccess);
    // QTextStream buffers what it writes, so err may still lack the message until this flush.
    errStream.flush();
    EXPECT_TRUE(err.startsWith(QStringLiteral("cannot read ") + folder.path()))
        << err.toStdString();
}

}  // namespace
