/*
 * Carries out the driver's operations and writes their outcome into the model in stages that the
 * views follow. A route set, a step and the end of a display clear all lead to show(), which works
 * out cells, fares and ticket from the loaded table and the model's route, so both must be up to
 * date before it is called. Events may run in the middle of show(), and m_displayGeneration tells
 * it whether a newer stop was shown meanwhile. The public methods wrap their private counterparts
 * in RunOperation, while inner calls use the private ones directly.
 */
#include "drive/BusDrive.h"

#include <QCoreApplication>

#include "drive/FareDisplay.h"
#include "drive/IcFares.h"
#include "drive/OperationGuard.h"
#include "drive/OtherFares.h"
#include "drive/TapePlayer.h"
#include "fares/FareFileReader.h"
#include "fares/FareTableLoad.h"
#include "fares/IcFareFile.h"
#include "fares/RouteRules.h"
#include "host/Clock.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "host/Modal.h"
#include "host/Wait.h"
#include "options/Options.h"
#include "sound/SoundPlayer.h"
#include "tickets/TicketDate.h"

namespace drive {
namespace {

constexpr int LampTestMilliseconds = 3000;

// The other fares of the cell of the stop's ticket number, which the ticket is for.
CellFares ticketCellFares(const FareRecord& stop,
                          const std::array<CellFares, Options::CellCount + 1>& fares) {
    // Ticket numbers start at 1 and may run past the fare cells in a wide file; such a ticket has
    // no cell to take fares from, so its IC and child fares stay absent. The check also keeps the
    // index inside the array.
    if (stop.TicketNumber < 1 || stop.TicketNumber > Options::CellCount)
        return {};
    return fares[stop.TicketNumber];
}

}  // namespace

BusDrive::BusDrive(const Options& options, TapePlayer& tape)
    : m_options(options),
      m_tape(tape),
      m_stopAnnouncer([this](const QString& sentence) { m_tape.SpeakText(sentence); }) {
    connect(&m_tape, &TapePlayer::changed, this, [this](const TapeShow& show) {
        m_model.update(BusPart::Tape, [&](BusState& state) { state.tape = show; });
    });
    // The connection above hears later changes only, so the tape's present show is copied once by
    // hand.
    m_model.update(BusPart::Tape, [&](BusState& state) { state.tape = m_tape.show(); });
}

BusDrive::~BusDrive() = default;

void BusDrive::setRoute(const QString& routeText, const QString& sectionText) {
    RunOperation([&] { routeSet(routeText, sectionText); });
}

void BusDrive::stepForward() {
    RunOperation([&] { step(true); });
}

void BusDrive::stepBack() {
    RunOperation([&] { step(false); });
}

void BusDrive::showStop(int n) {
    RunOperation([&] { show(n); });
}

void BusDrive::setDisplayCleared(bool cleared) {
    RunOperation([&] { displayClear(cleared); });
}

void BusDrive::setNightFare(bool night) {
    // Giving the same value again sends no change to the views. The cells are not redrawn here
    // either: the doubled fares appear with the next show().
    if (state().nightFare == night)
        return;
    m_model.update(BusPart::NightFare, [&](BusState& state) { state.nightFare = night; });
}

void BusDrive::setCompany(int company) {
    m_company = company;
}

void BusDrive::redrawTicket() {
    RunOperation([&] {
        // The count is still 0 until show() has run once, so there is no stop whose ticket could
        // be drawn.
        if (m_displayGeneration == 0)
            return;
        const std::optional<TicketShow> ticket =
            ticketFor(route().CurrentStop,
                      ticketCellFares(m_table->Slot(route().CurrentStop), state().otherFares));
        m_model.update(BusPart::Ticket, [&](BusState& state) { state.ticket = ticket; });
    });
}

void BusDrive::showStopNameAgain() {
    const QString name = m_table->Slot(route().CurrentStop).StopName;
    m_model.update(BusPart::StopName, [&](BusState& state) { state.stopName = name; });
}

// The step flag is read where the tape stands after the move, also when it could not move.
void BusDrive::tapeForward() {
    m_tape.TapeNext();
    // The step is an operation of its own, with the same bounds, sound and lamp handling as one
    // from the driver's button.
    if (m_tape.Tape().GetStepFlag(m_tape.Tape().TapePos()) == 1)
        stepForward();
}

void BusDrive::tapeBack() {
    m_tape.TapeBack();
    if (m_tape.Tape().GetStepFlag(m_tape.Tape().TapePos()) == 1)
        stepBack();
}

void BusDrive::requestStop() {
    const BusState& now = state();
    if (now.stopRequested || !now.routeSet || now.cleared)
        return;
    // The lamp is lit before the announcement starts, so a press that arrives from then on finds
    // stopRequested set and returns above.
    m_model.update(BusPart::StopRequest, [](BusState& state) { state.stopRequested = true; });
    m_stopAnnouncer.announce();
}

void BusDrive::putOutStopLamp() {
    if (state().stopRequested)
        m_model.update(BusPart::StopRequest, [](BusState& state) { state.stopRequested = false; });
}

void BusDrive::routeSet(const QString& routeText, const QString& sectionText) {
    sound::Play(m_options.SoundRouteSet, QStringLiteral("S1"), false, 0);
    // Work goes on in a copy; the model keeps the old route until every check below has passed.
    RouteState route = state().route;
    route.RouteText = routeText;
    route.StartSection = fares::SectionFromText(sectionText);
    const QString routeNumber = fares::RouteNumberText(route.RouteText);
    const QString path = fares::FareFilePath(m_options.FareDataFolder, route.RouteText);
    // Whether the fare file was read whole: a failure after that is not the file's.
    bool fileRead = false;
    try {
        TapePlayer::TapeData tape = TapePlayer::ReadTapeData(
            fares::FolderWithSeparator(m_options.AnnounceDataFolder), routeNumber);
        fares::FareFileReader reader(path);
        const qint16 count = reader.ReadCount();
        if (count == 0) {
            reader.Close();
            refuse(QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります..."),
                   host::FileFailureDetails(host::NativePath(path),
                                            QStringLiteral("データの数が0です")));
            return;
        }
        // The last record can never be the start.
        if (count - 1 < route.StartSection) {
            reader.Close();
            // A file no section fits says why: random bytes give a negative count.
            const QString fault = fares::StopCountReason(count);
            // With a count of 20, sections up to 19 pass and 20 is refused because 19 < 20. A
            // negative count such as -5 refuses section 1 as well, and then the fault found in the
            // count goes into the details.
            refuse(QStringLiteral("指定した区間はデータの数よりも多いです...\r\n"
                                  "  解決法：正しい区間を入力して下さい."),
                   fault.isEmpty() ? QString()
                                   : host::FileFailureDetails(host::NativePath(path), fault));
            return;
        }
        route.StopCount = count;
        route.CurrentStop = route.StartSection;
        auto table = std::make_unique<FareTable>();
        fares::LoadFareTable(reader, *table);
        reader.Close();
        const QString icPath = fares::IcFareFilePath(m_options.FareDataFolder, route.RouteText);
        // The IC file is checked against the table and count just read, not against the route
        // still in use.
        IcFares ic = ReadIcFares(icPath, *table, count);
        // An IC file that does not fit is left aside: the route sets with its cash fares.
        if (!ic.refusal.isEmpty()) {
            host::showMessage(
                QStringLiteral(
                    "IC運賃のデータが現金運賃のデータと合いません。現金運賃だけを表示します。"),
                {}, host::MessageIcon::None, host::MessageButtons::Ok,
                host::FileFailureDetails(host::NativePath(icPath), ic.refusal));
        }
        // Everything is read and checked: the new route is taken as a whole.
        m_table = std::move(table);
        // Taken even when it is null, so that the IC fares of the previous route cannot stay
        // beside the new cash fares. Both tables are in place before the model announces the
        // route, since a view told of the change may read them at once.
        m_icTable = std::move(ic.table);
        m_model.update(BusPart::Route, [&](BusState& state) { state.route = route; });
        m_tape.TakeTapeData(std::move(tape));
        // A failure in the start sequence from here on is shown without the fare file's details.
        fileRead = true;
        startSequence();
    } catch (const std::exception& caught) {
        const Failure failure = FailureOf(caught);
        refuse(failure.code() == Failure::FileNotFound
                   ? QStringLiteral("指定した系統のデータがありません...")
                   : failure.description(),
               fileRead ? QString()
                        : host::FileFailureDetails(host::NativePath(path), failure.description()));
    }
}

// The signal goes out only after showMessage has returned, and also when the message came from a
// caught failure.
void BusDrive::refuse(const QString& message, const QString& details) {
    host::showMessage(message, {}, host::MessageIcon::None, host::MessageButtons::Ok, details);
    emit routeRefused();
}

void BusDrive::startSequence() {
    putOutStopLamp();
    m_model.update(BusPart::StopName | BusPart::Cells | BusPart::LampTest, [](BusState& state) {
        state.stopName = QStringLiteral("系統設定");
        state.cells = BusState::everyCell({CellShow::Kind::AllSegments, {}});
        state.otherFares = {};
        state.fares.clear();
        state.lampTest = true;
    });
    // Lets the views paint the lit segments before the wait begins.
    QCoreApplication::processEvents();
    // The lamp test holds the panel: no input is taken while every segment is lit.
    host::sleepMs(LampTestMilliseconds);
    // show() writes just the cells that CellWrites returns, so every cell is first brought from
    // the lamp test to 0. On the first route set routeSet turns true only now, which keeps
    // requestStop() without effect during the lamp test.
    m_model.update(BusPart::Cells | BusPart::LampTest | BusPart::Route, [](BusState& state) {
        state.cells = BusState::everyCell({CellShow::Kind::Value, 0});
        state.lampTest = false;
        state.routeSet = true;
    });
    // Settled before show(), because ticketFor() passes this date on for the first ticket.
    m_routeSetDate = m_options.TicketDateMode() == 2
                         ? m_options.TicketFixedDate
                         : TicketDate::SystemDateText(host::currentDateTime().date());
    show(route().CurrentStop);
}

// The bus reached the stop: also at the last stop, where the board cannot move on.
void BusDrive::step(bool forward) {
    if (forward)
        putOutStopLamp();
    RouteState route = state().route;
    if (!forward) {
        // Stop 1 is the lowest: from stop 2 a step back gives 1, and from 1 nothing changes and no
        // sound is played.
        if (route.CurrentStop <= 1)
            return;
        --route.CurrentStop;
    } else {
        // The second bound keeps the index within the table when the route's count is larger than
        // its slots.
        if (route.CurrentStop >= route.StopCount || route.CurrentStop >= FareTable::SlotCount)
            return;
        ++route.CurrentStop;
    }
    // The model takes the new stop before show(), whose fare calculations read route().
    m_model.update(BusPart::Route, [&](BusState& state) { state.route = route; });
    const std::optional<QString> sound = StepSoundFile(m_options, m_table->Slot(route.CurrentStop));
    if (sound)
        sound::Play(*sound, QStringLiteral("S2"), m_options.StepSoundSync(), 0);
    show(route.CurrentStop);
}

// The cells and the ticket first, then the events that waited: the stop name follows unless
// a step handled meanwhile has shown a newer stop, whose name then stands.
void BusDrive::show(int n) {
    const quint64 generation = ++m_displayGeneration;
    const FareRecord& stop = m_table->Slot(n);
    const std::vector<CellWrite> writes =
        CellWrites(stop, n, route(), m_options, state().nightFare);
    // The cell writes come first because the other fares are worked out from them; a null IC slot
    // stands for a route without IC fares.
    const auto otherFares = OtherFares(writes, stop, m_icTable ? &m_icTable->Slot(n) : nullptr,
                                       route(), state().nightFare, m_tiers.childUnit);
    const std::optional<TicketShow> ticket = ticketFor(n, ticketCellFares(stop, otherFares));
    std::vector<int> fares =
        TicketFares(stop, TicketCount(*m_table, route().StopCount), route(), state().nightFare);
    // Cells, fares and ticket change in one update, so no view sees the cells of one stop with the
    // ticket of another.
    m_model.update(BusPart::Cells | BusPart::Ticket, [&](BusState& state) {
        for (const CellWrite& write : writes)
            state.cells[write.cell] = {CellShow::Kind::Value, write.value};
        state.otherFares = otherFares;
        state.fares = std::move(fares);
        state.ticket = ticket;
    });
    QCoreApplication::processEvents();
    // If this call counted 7 and a step handled in processEvents() counted 8, the newer call has
    // already given its own name, and this one leaves without overwriting it.
    if (generation != m_displayGeneration)
        return;
    // At stop 3 of 5 this gathers the names of stops 4 and 5; at the last stop the list is empty.
    QStringList after;
    for (int later = n + 1; later <= std::min<int>(route().StopCount, FareTable::SlotCount);
         ++later)
        after << m_table->Slot(later).StopName;
    const QString headsign = m_headsigns.Headsign(
        m_options.FareDataFolder, fares::RouteNumberText(route().RouteText).toInt());
    m_model.update(BusPart::StopName, [&](BusState& state) {
        state.stopName = stop.StopName;
        state.stopsAfter = after;
        state.headsign = headsign;
    });
}

std::optional<TicketShow> BusDrive::ticketFor(int n, const CellFares& ticketCell) const {
    if (!m_options.UseTicketPreviewOn())
        return std::nullopt;
    // The clock is read once, so that the date and the time on a ticket belong to the same moment
    // even around midnight.
    const QDateTime now = host::currentDateTime();
    const FareRecord& stop = m_table->Slot(n);
    return TicketShow{stop.StopName,
                      TicketDate::DateText(m_options.TicketDateMode(), now, m_routeSetDate,
                                           m_options.TicketFixedDate),
                      TicketDate::TimeText(now),
                      fares::RouteNumberText(route().RouteText).toInt(),
                      stop.TicketNumber,
                      static_cast<qint16>(n),
                      static_cast<qint16>(m_company),
                      ticketCell.ic,
                      ticketCell.child};
}

void BusDrive::displayClear(bool cleared) {
    if (cleared) {
        // An engine still starting would enable the group under the cleared display.
        m_tape.FinishSpeechStart();
        putOutStopLamp();
        m_model.update(BusPart::Cleared | BusPart::StopName | BusPart::Cells, [](BusState& state) {
            state.cleared = true;
            state.stopName.clear();
            state.cells = BusState::everyCell({CellShow::Kind::Dark, {}});
            state.otherFares = {};
            state.fares.clear();
        });
        return;
    }
    // The stop is worked out afresh and not restored from what was shown before, so a night fare
    // switched while the board was blank takes effect here.
    m_model.update(BusPart::Cleared, [](BusState& state) { state.cleared = false; });
    m_tape.enableGroup();
    show(route().CurrentStop);
}

}  // namespace drive
