// Replays a fuzz target's committed corpus as ordinary tests, one test per corpus file, so that
// every build runs each input that once mattered without a fuzzer; and the input near the
// target's limit that the table of InputLimits.h makes in place of a corpus file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "FuzzInput.h"
#include "InputLimits.h"

// A corpus file is shown by its name.
inline void PrintTo(const QString& name, std::ostream* out) {
    *out << name.toStdString();
}

namespace {

QStringList corpusFiles() {
    return QDir(QStringLiteral(FAREBOARD_FUZZ_CORPUS)).entryList(QDir::Files, QDir::Name);
}

class Corpus : public testing::TestWithParam<QString> {};

TEST_P(Corpus, IsReadWithoutAFinding) {
    QFile file(QStringLiteral(FAREBOARD_FUZZ_CORPUS "/") + GetParam());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray bytes = file.readAll();
    // A finding aborts inside the target; reaching the end is the pass.
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                     static_cast<size_t>(bytes.size())),
              0);
}

TEST(NearTheLimit, IsReadWithoutAFinding) {
    const FuzzInputs::Target* target = FuzzInputs::Find(QStringLiteral(FAREBOARD_FUZZ_TARGET));
    ASSERT_NE(target, nullptr) << "no row in the table for " FAREBOARD_FUZZ_TARGET;
    const QByteArray bytes = FuzzInputs::NearLimitInput(*target);
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                     static_cast<size_t>(bytes.size())),
              0);
}

TEST(CorpusFolder, HoldsInputs) {
    EXPECT_FALSE(corpusFiles().isEmpty()) << FAREBOARD_FUZZ_CORPUS;
}

std::string testName(const testing::TestParamInfo<QString>& info) {
    std::string name = info.param.toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, Corpus, testing::ValuesIn(corpusFiles()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Corpus);

}  // namespace
