// The fare CSV converter, on any bytes.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "fares/FareCsv.h"
#include "fares/FareFileCheck.h"
#include "fares/FareFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const fares::FareConversion conversion = fares::ConvertCsvToFareFile(bytes);
    QStringList errors;
    const std::vector<FareRecord> records = fares::ParseFareCsv(bytes, errors);
    FUZZ_CHECK(errors == conversion.Errors);
    if (!conversion.ok()) {
        FUZZ_CHECK(conversion.Bytes.isEmpty());
        return 0;
    }
    FUZZ_CHECK(records.size() >= 2 && static_cast<int>(records.size()) <= fares::MaxFareCsvStops);

    // What the converter writes reads back whole, as the records of the CSV.
    const fares::FareFileReport report = fares::CheckFareFile(conversion.Bytes);
    FUZZ_CHECK(!report.Truncated && report.TrailingBytes == 0);
    FUZZ_CHECK(report.Count == static_cast<qint16>(records.size()));
    FUZZ_CHECK(fares::ReadFareBytes(conversion.Bytes).Records == records);

    // CSV -> .hy3 -> CSV -> .hy3: the same bytes.
    const fares::FareConversion csv = fares::ConvertFareFileToCsv(conversion.Bytes);
    FUZZ_CHECK(csv.ok());
    const fares::FareConversion again = fares::ConvertCsvToFareFile(csv.Bytes);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.Bytes == conversion.Bytes);
    return 0;
}
