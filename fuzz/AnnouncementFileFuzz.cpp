// The announcement file reader and its CSV form, on any bytes.
#include <algorithm>
#include <optional>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "announce/AnnouncementConversion.h"
#include "announce/AnnouncementFileReader.h"
#include "announce/AnnouncementFileWriter.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"
#include "host/TextEncoding.h"

namespace {

std::optional<announce::AnnouncementFile> decoded(const QByteArray& bytes) {
    try {
        return announce::DecodeAnnouncementFile(bytes);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    try {
        const announce::AnnouncementFile csv = announce::DecodeAnnouncementCsv(bytes);
        FUZZ_CHECK(csv.entries.size() <= static_cast<size_t>(csv.lineCount));
    } catch (const Failure&) {
    }

    // A quoted text may span lines when read, but no writer puts a line break in a text: such
    // a file is read and refused by the conversion to CSV alone.
    const std::optional<announce::AnnouncementFile> file = decoded(bytes);
    const fares::FareConversion tape = announce::ConvertAnnouncementFileToTapeCsv(bytes);
    if (!file) {
        FUZZ_CHECK(!tape.ok());
        return 0;
    }
    FUZZ_CHECK(file->lineCount > 0);
    FUZZ_CHECK(file->entries.size() <= static_cast<size_t>(file->lineCount));
    const bool writable =
        std::none_of(file->entries.begin(), file->entries.end(), [](const TapeEntry& entry) {
            return entry.Text.contains(QLatin1Char('\n')) || entry.Text.contains(QLatin1Char('\r'));
        });
    FUZZ_CHECK(tape.ok() == writable);
    // A file of nothing but line ends holds no entries, and no entries write as an empty file,
    // which is refused for having no lines.
    if (!writable || file->entries.empty())
        return 0;

    // Written again and read back: the same entries, their texts after one round of the codec;
    // the CSV form reads back the same too.
    std::vector<TapeEntry> expected = file->entries;
    for (TapeEntry& entry : expected)
        entry.Text = ShiftJis::decode(ShiftJis::encode(entry.Text));
    // Shift_JIS that happens to be valid UTF-8 (a few pairs of half-width katakana) is read as
    // UTF-8: the round trip holds for the rest.
    const QByteArray written = announce::EncodeAnnouncementFile(expected);
    const std::optional<announce::AnnouncementFile> again = decoded(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(TextEncoding::IsUtf8(written) || again->entries == expected);
    FUZZ_CHECK(announce::DecodeAnnouncementCsv(tape.Bytes).entries == file->entries);
    return 0;
}
