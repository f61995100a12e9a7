#include "tickets/TicketPluginCalls.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <optional>

#include "host/Failure.h"
#include "tickets/TicketDrawing.h"
#include "tickets/TicketPluginReader.h"

namespace tickets {
namespace {

// The description of the file last read, by its bytes: every stop draws its ticket, and the
// file is read each time (so an edited plug-in takes effect at the next stop) but checked again
// only when it changed.
struct LastDescription {
    QByteArray bytes;
    TicketDescription ticket;
};

// The description of the file, or nothing when it is refused.
std::optional<TicketDescription> load(const QString& path) {
    static std::optional<LastDescription> last;
    if (path.isEmpty())
        return std::nullopt;
    try {
        QByteArray bytes = TicketPluginReader::ReadBytes(path);
        if (!last || last->bytes != bytes)
            last = LastDescription{bytes, TicketPluginReader::Parse(bytes)};
        return last->ticket;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace

qint32 ReadPluginInfo(const QString& path, PluginInfo& info) {
    const std::optional<TicketDescription> ticket = load(path);
    if (!ticket)
        return 0;
    info = ticket->info;
    return 1;
}

qint32 ShowPluginNotes(const QString& path, QPlainTextEdit& box) {
    const std::optional<TicketDescription> ticket = load(path);
    if (!ticket)
        return 0;
    box.setPlainText(ticket->notes);
    return 1;
}

qint32 AddCompanyNames(const QString& path, QComboBox& list) {
    const std::optional<TicketDescription> ticket = load(path);
    if (!ticket)
        return 0;
    // Adding names chooses none: the operator picks the company.
    const int selected = list.currentIndex();
    list.addItems(ticket->companies);
    list.setCurrentIndex(selected);
    return 1;
}

qint32 DrawTicket(const QString& path, QImage& image, const QString& stopName, const QString& date,
                  const QString& time, qint32 route, qint16 ticketNumber, qint16 stopIndex,
                  qint16 company, const TicketFares& fares) {
    const std::optional<TicketDescription> ticket = load(path);
    if (!ticket)
        return 0;
    TicketData data{stopName,  date,      time,     route,      ticketNumber,
                    stopIndex, QString(), fares.ic, fares.child};
    if (company >= 0 && company < ticket->companies.size())
        data.company = ticket->companies.at(company);
    TicketDrawing::Draw(image, *ticket, data);
    return 1;
}

}  // namespace tickets
