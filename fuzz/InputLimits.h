#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The one table of the fuzz targets: the largest input each is given, taken from its reader's
// own limit, and a corpus input near that limit, made here rather than kept in the corpus
// folder, since some are megabytes. scripts/fuzz passes the flags and writes the input into the
// run's corpus; the corpus replay reads the input as it reads the committed ones.
namespace FuzzInputs {

// The feed import in the open_data_feed target takes files of at most this size, so that
// every input runs quickly while one byte more is refused as a larger file is.
inline constexpr qsizetype FeedFileBytes = 1024 * 1024;

// libFuzzer's own largest input when none is given and the corpus holds nothing larger.
inline constexpr qint64 FuzzerDefaultMaxLength = 4096;

struct Target {
    const char* name;
    // The -max_len: one byte past the reader's limit where the target's entry point refuses a
    // larger input, the limit itself where the reader is never handed more.
    qint64 maxLength;
    // Why that length, in a few words.
    const char* limit;
    // Bytes that the reader takes, padded to one byte below maxLength.
    QByteArray (*nearLimit)(qint64 size);
};

// Every target of fuzz/CMakeLists.txt, in its order.
const std::vector<Target>& Targets();

// The target named `name`; nullptr for a name the table does not hold.
const Target* Find(const QString& name);

// The target's corpus input near its limit: maxLength - 1 bytes.
QByteArray NearLimitInput(const Target& target);

// The libFuzzer flags for the target: its -max_len and, past libFuzzer's default length,
// -len_control=0, so that inputs of any length up to it are tried from the start instead of
// lengths growing a few bytes at a time.
QStringList FuzzerFlags(const Target& target);

}  // namespace FuzzInputs
