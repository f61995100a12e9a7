// The reader of the open-data import's routes.csv, on any bytes.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "host/Failure.h"
#include "opendata/RouteList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    try {
        const std::map<int, opendata::RouteListEntry> entries = opendata::ReadRouteList(bytes);
        for (const auto& [number, entry] : entries) {
            FUZZ_CHECK(number >= 0 && number <= 99999);
            FUZZ_CHECK(entry.LongName.size() <= bytes.size());
        }
        // A table holds no more routes than it has lines after its header.
        FUZZ_CHECK(entries.size() <= size_t(bytes.count('\n') + bytes.count('\r') + 1));
        // Every row, as the next import reads it, of the same numbers.
        const std::vector<opendata::ListedRoute> rows = opendata::ReadListedRoutes(bytes);
        FUZZ_CHECK(rows.size() >= entries.size());
        FUZZ_CHECK(rows.size() <= size_t(bytes.count('\n') + bytes.count('\r') + 1));
        for (const opendata::ListedRoute& row : rows)
            FUZZ_CHECK(entries.count(row.Number) == 1);
    } catch (const Failure& failure) {
        FUZZ_CHECK(!failure.description().isEmpty());
    }
    return 0;
}
