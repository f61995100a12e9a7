// The fare CSV converter, on any bytes.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "fares/FareCsv.h"
#include "fares/FareFileCheck.h"
#include "fares/FareFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const DataIo::FareConversion conversion = DataIo::ConvertCsvToFareFile(bytes);
    QStringList errors;
    const std::vector<FareRecord> records = DataIo::ParseFareCsv(bytes, errors);
    FUZZ_CHECK(errors == conversion.Errors);
    if (!conversion.ok()) {
        FUZZ_CHECK(conversion.Bytes.isEmpty());
        return 0;
    }
    FUZZ_CHECK(records.size() >= 2 && static_cast<int>(records.size()) <= DataIo::MaxFareCsvStops);

    // What the converter writes reads back whole, as the records of the CSV.
    const DataIo::FareFileReport report = DataIo::CheckFareFile(conversion.Bytes);
    FUZZ_CHECK(!report.Truncated && report.TrailingBytes == 0);
    FUZZ_CHECK(report.Count == static_cast<qint16>(records.size()));
    FUZZ_CHECK(DataIo::ReadFareBytes(conversion.Bytes).Records == records);

    // CSV -> .hy3 -> CSV -> .hy3: the same bytes.
    const DataIo::FareConversion csv = DataIo::ConvertFareFileToCsv(conversion.Bytes);
    FUZZ_CHECK(csv.ok());
    const DataIo::FareConversion again = DataIo::ConvertCsvToFareFile(csv.Bytes);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.Bytes == conversion.Bytes);
    return 0;
}
