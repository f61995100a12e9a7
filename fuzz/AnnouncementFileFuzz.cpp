// The announcement file reader and its CSV form, on any bytes.
#include <optional>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "announce/AnnouncementConversion.h"
#include "announce/AnnouncementFileReader.h"
#include "announce/AnnouncementFileWriter.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace {

std::optional<DataIo::AnnouncementFile> decoded(const QByteArray& bytes) {
    try {
        return DataIo::DecodeAnnouncementFile(bytes);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    try {
        const DataIo::AnnouncementFile csv = DataIo::DecodeAnnouncementCsv(bytes);
        FUZZ_CHECK(csv.entries.size() <= static_cast<size_t>(csv.lineCount));
    } catch (const Failure&) {
    }

    const std::optional<DataIo::AnnouncementFile> file = decoded(bytes);
    const DataIo::FareConversion tape = DataIo::ConvertAnnouncementFileToTapeCsv(bytes);
    FUZZ_CHECK(tape.ok() == file.has_value());
    if (!file)
        return 0;
    FUZZ_CHECK(file->lineCount > 0);
    FUZZ_CHECK(file->entries.size() <= static_cast<size_t>(file->lineCount));

    // Written again and read back: the same entries, their texts after one round of the codec.
    std::vector<TapeEntry> expected = file->entries;
    for (TapeEntry& entry : expected)
        entry.Text = ShiftJis::decode(ShiftJis::encode(entry.Text));
    const std::optional<DataIo::AnnouncementFile> again =
        decoded(DataIo::EncodeAnnouncementFile(file->entries));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->entries == expected);
    return 0;
}
