// The reader of the import's service dates (calendar.csv), on any bytes.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "host/Failure.h"
#include "opendata/CalendarFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    try {
        const opendata::ServiceCalendar calendar = opendata::ReadCalendarFile(bytes);
        std::vector<opendata::ServiceDay> days;
        for (const auto& [date, services] : calendar) {
            FUZZ_CHECK(date.isValid());
            for (const QString& service : services) {
                FUZZ_CHECK(!service.isEmpty());
                days.push_back({date, service});
            }
        }
        FUZZ_CHECK(days.size() <= size_t(bytes.count('\n') + bytes.count('\r') + 1));
        // What it read, written again, reads back the same.
        FUZZ_CHECK(opendata::ReadCalendarFile(opendata::WriteCalendarFile(days)) == calendar);
    } catch (const Failure& failure) {
        FUZZ_CHECK(!failure.description().isEmpty());
    }
    return 0;
}
