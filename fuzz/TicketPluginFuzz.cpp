// The ticket plug-in reader on any bytes: a description it accepts stays within its limits.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "host/Failure.h"
#include "tickets/TicketFields.h"
#include "tickets/TicketPluginReader.h"

namespace {

void check(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "cross-check failed: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TicketDescription ticket;
    try {
        ticket = TicketPluginReader::Parse(bytes);
    } catch (const Failure& failure) {
        check(failure.code() == Failure::InvalidPropertyValue, "refused with code 380");
        return 0;
    }
    const PluginInfo& info = ticket.info;
    using namespace TicketPluginReader;
    check(info.PreviewWidth >= 1 && info.PreviewWidth <= MaxSize, "width within range");
    check(info.PreviewHeight >= 1 && info.PreviewHeight <= MaxSize, "height within range");
    check(ticket.elements.size() <= static_cast<size_t>(MaxElements), "element count");
    check(ticket.companies.size() <= MaxCompanies, "company count");
    check(info.CompanySwitch == (ticket.companies.isEmpty() ? 0 : 1), "company switch");
    check(info.CanPrintBarcode == (info.BarcodeCount > 0 ? 1 : 0), "barcode capability");
    for (const TicketElement& element : ticket.elements) {
        check(!TicketFields::Fault(element.pattern), "patterns can be filled");
        check(element.box.width() <= MaxSize && element.box.height() <= MaxSize, "element size");
    }
    return 0;
}
