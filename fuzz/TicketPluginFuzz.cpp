// The ticket plug-in reader on any bytes: a description it accepts stays within its limits.
#include <QByteArray>
#include <cstdint>

#include "FuzzCheck.h"
#include "host/Failure.h"
#include "tickets/TicketFields.h"
#include "tickets/TicketPluginReader.h"

// The input ends one of two ways: Parse throws a Failure, whose code is checked, or it returns a
// description, whose fields are. An exception of another type is not caught here and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TicketDescription ticket;
    try {
        ticket = TicketPluginReader::Parse(bytes);
    } catch (const Failure& failure) {
        FUZZ_CHECK(failure.code() == Failure::InvalidPropertyValue);
        return 0;
    }
    const PluginInfo& info = ticket.info;
    using namespace TicketPluginReader;
    FUZZ_CHECK(info.PreviewWidth >= 1 && info.PreviewWidth <= MaxSize);
    FUZZ_CHECK(info.PreviewHeight >= 1 && info.PreviewHeight <= MaxSize);
    FUZZ_CHECK(ticket.elements.size() <= static_cast<size_t>(MaxElements));
    FUZZ_CHECK(ticket.companies.size() <= MaxCompanies);
    // The switch has to follow the list: 1 with one company or more, 0 with none.
    FUZZ_CHECK(info.CompanySwitch == (ticket.companies.isEmpty() ? 0 : 1));
    FUZZ_CHECK(info.CanPrintBarcode == (info.BarcodeCount > 0 ? 1 : 0));
    for (const TicketElement& element : ticket.elements) {
        // A pattern passes when Fault returns a value that tests false.
        FUZZ_CHECK(!TicketFields::Fault(element.pattern));
        FUZZ_CHECK(element.box.width() <= MaxSize && element.box.height() <= MaxSize);
        if (element.kind == TicketElementKind::Text) {
            // The two bounds together also keep pixelSize at 4 or more.
            FUZZ_CHECK(element.minPixelSize >= 4 && element.minPixelSize <= element.pixelSize);
            FUZZ_CHECK(element.fit == TextFit::None || element.fit == TextFit::Shrink ||
                       element.fit == TextFit::Wrap);
        }
    }
    return 0;
}
