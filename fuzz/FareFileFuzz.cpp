// The .hy3 reader, its checker and the conversion to CSV, on any bytes.
#include <algorithm>
#include <optional>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "fares/FareCsv.h"
#include "fares/FareFileCheck.h"
#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "fares/FareTableLoad.h"
#include "fares/IcFareFile.h"
#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace {

// The records as they come back after one write: a name the codec cannot give back byte for
// byte reads the same from then on.
std::vector<FareRecord> oneRoundOfNames(std::vector<FareRecord> records) {
    for (FareRecord& record : records)
        record.StopName = ShiftJis::decode(ShiftJis::encode(record.StopName));
    return records;
}

bool namesFitTheLayout(const std::vector<FareRecord>& records) {
    for (const FareRecord& record : records) {
        if (ShiftJis::encode(record.StopName).size() > 32767)
            return false;
    }
    return true;
}

// The route set's reading into the table: the failure code it ends with (0 for none).
int loadTable(const QByteArray& bytes, FareTable& table) {
    try {
        fares::FareFileReader reader(bytes);
        reader.ReadCount();
        fares::LoadFareTable(reader, table);
    } catch (const Failure& failure) {
        return failure.code();
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const fares::FareFileReport report = fares::CheckFareFile(bytes);
    FUZZ_CHECK(report.ok() == report.Errors.isEmpty());
    // The table takes the records the reader reads, up to its 301 slots: a 302nd record fails
    // unread, a file cut short before it fails as the reader does.
    FareTable table;
    const int loaded = loadTable(bytes, table);
    const int fitting = std::min(report.CompleteRecords, int(FareTable::SlotCount));
    if (report.Count > FareTable::SlotCount && report.CompleteRecords >= FareTable::SlotCount)
        FUZZ_CHECK(loaded == Failure::IndexOutOfRange);
    else if (report.Truncated)
        FUZZ_CHECK(loaded == Failure::InputPastEnd);
    else
        FUZZ_CHECK(loaded == 0);
    if (loaded != Failure::InputPastEnd) {
        fares::FareFileReader again(bytes);
        again.ReadCount();
        for (int slot = 1; slot <= fitting; ++slot)
            FUZZ_CHECK(table.Slot(slot) == again.ReadRecord());
    }

    // A file read whole is its own IC file; one stop fewer, or its last stop renamed, is not.
    if (loaded == 0) {
        QStringList stops;
        for (int slot = 1; slot <= fitting; ++slot)
            stops << table.Slot(slot).StopName;
        FUZZ_CHECK(fares::IcStopsMismatch(stops, stops).isEmpty());
        if (!stops.isEmpty()) {
            FUZZ_CHECK(!fares::IcStopsMismatch(stops, stops.first(stops.size() - 1)).isEmpty());
            QStringList renamed = stops;
            renamed.last() += u'x';
            FUZZ_CHECK(fares::IcStopsMismatch(stops, renamed)
                           .startsWith(QStringLiteral("%1番目").arg(stops.size())));
        }
    }

    std::optional<fares::FareFileContents> contents;
    try {
        contents = fares::ReadFareBytes(bytes);
    } catch (const Failure& failure) {
        FUZZ_CHECK(failure.code() == Failure::InputPastEnd);
        FUZZ_CHECK(report.Truncated && !report.ok());
        FUZZ_CHECK(!fares::ConvertFareFileToCsv(bytes).ok());
        return 0;
    }
    // The checker reads what the reader reads.
    FUZZ_CHECK(!report.Truncated);
    FUZZ_CHECK(report.Count == contents->Count);
    FUZZ_CHECK(report.CompleteRecords == static_cast<int>(contents->Records.size()));

    // Written back and read again: the same records.
    const std::vector<FareRecord> expected = oneRoundOfNames(contents->Records);
    if (namesFitTheLayout(contents->Records)) {
        const QByteArray written = fares::EncodeFareFile(contents->Records);
        FUZZ_CHECK(fares::ReadFareBytes(written).Records == expected);
    }

    // What becomes CSV is a route the checker passes, and it comes back whole:
    // .hy3 -> CSV -> .hy3 gives the same records, and CSV again the same text.
    const fares::FareConversion csv = fares::ConvertFareFileToCsv(bytes);
    if (!csv.ok())
        return 0;
    FUZZ_CHECK(report.ok());
    const fares::FareConversion back = fares::ConvertCsvToFareFile(csv.Bytes);
    FUZZ_CHECK(back.ok());
    FUZZ_CHECK(fares::ReadFareBytes(back.Bytes).Records == expected);
    const fares::FareConversion again = fares::ConvertFareFileToCsv(back.Bytes);
    FUZZ_CHECK(again.ok() && again.Bytes == csv.Bytes);
    return 0;
}
