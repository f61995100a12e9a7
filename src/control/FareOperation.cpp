/*
 * Runs the fare operation: a route is read and taken, the lamps are tested, and stops are then
 * shown one at a time. The public operations run private methods inside OperationGuard::Run; the
 * private ones call each other directly, so a route set or a step is one guarded operation
 * together with its display. m_route and m_table belong together: routeSet replaces both, while
 * step moves only CurrentStop. Route set, step and the end of display clear all finish in
 * showStop, which writes the cells, the ticket preview and the stop name.
 */
#include "control/FareOperation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include "board/Form1.h"
#include "board/H_Degit.h"
#include "control/FareDisplay.h"
#include "control/OperationGuard.h"
#include "control/PanelWidgets.h"
#include "control/TapePlayer.h"
#include "control/frmCtl.h"
#include "fares/FareFileReader.h"
#include "fares/FareTableLoad.h"
#include "fares/RouteRules.h"
#include "host/Clock.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "host/GroupFrame.h"
#include "host/Modal.h"
#include "host/Wait.h"
#include "options/Options.h"
#include "sound/mdlSndAPI.h"
#include "stopname/ChimeiCtl_A.h"
#include "tickets/TicketDate.h"
#include "tickets/TicketPluginCalls.h"
#include "tickets/TicketPreview.h"

namespace {

constexpr int LampTestMilliseconds = 3000;

}  // namespace

void FareOperation::RouteSet(const QString& routeText, const QString& sectionText) {
    OperationGuard::Run([&] { routeSet(routeText, sectionText); });
}

void FareOperation::Step(int index) {
    OperationGuard::Run([&] { step(index); });
}

void FareOperation::DispData(int n) {
    OperationGuard::Run([&] { showStop(n); });
}

void FareOperation::DisplayClear(bool checked) {
    OperationGuard::Run([&] { displayClear(checked); });
}

void FareOperation::RedrawTicketPreview() {
    OperationGuard::Run([&] {
        // The generation counts calls of showStop, so 0 means there is no ticket to redraw yet.
        if (m_displayGeneration > 0)
            drawTicketPreview(m_route.CurrentStop);
    });
}

void FareOperation::routeSet(const QString& routeText, const QString& sectionText) {
    const Options& options = m_panel.options();
    mdlSndAPI::SndPlay(options.SoundRouteSet, QStringLiteral("S1"), false, 0);
    // The new values go into a copy; m_route keeps the old route until the file has been read, and
    // refuse relies on that to restore the panel.
    RouteState route = m_route;
    route.RouteText = routeText;
    route.StartSection = DataIo::SectionFromText(sectionText);
    const QString routeNumber = DataIo::RouteNumberText(route.RouteText);
    const QString path = DataIo::FareFilePath(options.FareDataFolder, route.RouteText);
    // Whether the fare file was read whole: a failure after that is not the file's.
    bool fileRead = false;
    try {
        TapePlayer::TapeData tape = TapePlayer::ReadTapeData(
            DataIo::FolderWithSeparator(options.AnnounceDataFolder), routeNumber);
        DataIo::FareFileReader reader(path);
        const qint16 count = reader.ReadCount();
        // Checked before the section, because with a count of 0 the test below would refuse too
        // but blame the section.
        if (count == 0) {
            reader.Close();
            refuse(QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります..."),
                   host::FileFailureDetails(ApiLib::NativePath(path),
                                            QStringLiteral("データの数が0です")));
            return;
        }
        // The last record can never be the start.
        if (count - 1 < route.StartSection) {
            // With 20 records, section 19 passes and section 20 ends here.
            reader.Close();
            refuse(
                QStringLiteral("指定した区間はデータの数よりも多いです...\r\n"
                               "  解決法：正しい区間を入力して下さい."));
            return;
        }
        route.StopCount = count;
        route.CurrentStop = route.StartSection;
        auto table = std::make_unique<FareTable>();
        DataIo::LoadFareTable(reader, *table);
        reader.Close();
        // Everything is read and checked: the new route is taken as a whole.
        m_table = std::move(table);
        m_route = route;
        m_panel.tape().TakeTapeData(std::move(tape));
        // The new route is already in use from here on, so a failure in the start sequence is
        // reported without file details.
        fileRead = true;
        startSequence();
    } catch (const std::exception& caught) {
        const Failure failure = OperationGuard::FailureOf(caught);
        refuse(failure.code() == Failure::FileNotFound
                   ? QStringLiteral("指定した系統のデータがありません...")
                   : failure.description(),
               fileRead
                   ? QString()
                   : host::FileFailureDetails(ApiLib::NativePath(path), failure.description()));
    }
}

// Reports and returns without throwing, so a caller inside routeSet has to leave by itself. The
// panel then shows m_route again in place of the rejected entry.
void FareOperation::refuse(const QString& message, const QString& details) {
    host::showMessage(message, {}, host::MessageIcon::None, host::MessageButtons::Ok, details);
    m_panel.ShowRouteInUse();
}

// Runs the lamp test, sets the cells to 0, enables the stepping controls and shows the start stop.
// It must come after m_route and m_table are taken, because showStop reads both.
void FareOperation::startSequence() {
    Form1& board = m_panel.board();
    board.ChimeiCtl().SetChimei(QStringLiteral("系統設定"));
    for (int cell = 1; cell <= 32; ++cell)
        board.Degit(cell).ResetDegit(true);
    // Pending paint events are handled here, so that the lit segments are on the screen before the
    // wait begins.
    QCoreApplication::processEvents();
    // The lamp test holds the panel: no input is taken while every segment is lit.
    host::sleepMs(LampTestMilliseconds);
    for (int cell = 1; cell <= 32; ++cell)
        board.Degit(cell).setValue(0);
    m_panel.Command2(0).setEnabled(true);
    m_panel.Command2(1).setEnabled(true);
    m_panel.Check1().setEnabled(true);
    const Options& options = m_panel.options();
    // Mode 2 takes the fixed date from the options; otherwise today's date is kept, and it does
    // not move on when later stops are shown after midnight.
    m_routeSetDate = options.TicketDateMode() == 2
                         ? options.TicketFixedDate
                         : TicketDate::SystemDateText(host::currentDateTime().date());
    showStop(m_route.CurrentStop);
}

// At either end of the route this returns before the sound, so a step that cannot be taken is
// silent and changes nothing.
void FareOperation::step(int index) {
    if (index == 0) {
        if (m_route.CurrentStop <= 1)
            return;
        --m_route.CurrentStop;
    } else {
        // Two upper limits apply: the route's own count and the table's SlotCount, which keeps the
        // index within the table. With 20 stops, a forward step at 20 does nothing.
        if (m_route.CurrentStop >= m_route.StopCount ||
            m_route.CurrentStop >= FareTable::SlotCount) {
            return;
        }
        ++m_route.CurrentStop;
    }
    const Options& options = m_panel.options();
    // CurrentStop has already moved, so the sound is chosen by the stop being entered, not the one
    // being left.
    const std::optional<QString> sound =
        FareDisplay::StepSoundFile(options, m_table->Slot(m_route.CurrentStop));
    if (sound)
        mdlSndAPI::SndPlay(*sound, QStringLiteral("S2"), options.StepSoundSync(), 0);
    showStop(m_route.CurrentStop);
}

void FareOperation::showStop(int n) {
    // Taken before events can run, so that a nested showStop is noticed: if this call holds 7 and
    // a nested one raises the member to 8, this one returns without setting its name.
    const quint64 generation = ++m_displayGeneration;
    Form1& board = m_panel.board();
    // Refers into m_table, so it holds only while that table is in place; a route set puts another
    // there.
    const FareRecord& stop = m_table->Slot(n);
    // The whole list is built before the first write, so an information digit with a bad cell
    // fails while the board is still unchanged.
    const std::vector<CellWrite> writes =
        FareDisplay::CellWrites(stop, n, m_route, m_panel.options(), m_panel.Check2().isChecked());
    for (const CellWrite& write : writes)
        board.Degit(write.cell).setValue(write.value);
    drawTicketPreview(n);
    QCoreApplication::processEvents();
    // A step handled meanwhile has shown a newer stop: its name stands.
    if (generation != m_displayGeneration)
        return;
    board.ChimeiCtl().SetChimei(stop.StopName);
    emit m_panel.boardStateChanged();
}

void FareOperation::drawTicketPreview(int n) {
    const Options& options = m_panel.options();
    // One clock reading serves both date and time, so the two cannot fall on either side of
    // midnight.
    const QDateTime now = host::currentDateTime();
    const QString date = TicketDate::DateText(options.TicketDateMode(), now, m_routeSetDate,
                                              options.TicketFixedDate);
    TicketPreview& preview = m_panel.picSeirikenPrev();
    // Clearing comes before the option is looked at, so a preview that has been turned off ends up
    // blank.
    preview.Clear();
    if (!options.UseTicketPreviewOn())
        return;
    const FareRecord& stop = m_table->Slot(n);
    ApiLib::KN4_DrawSeiriken(
        options.TicketPluginFile, preview.Image(), stop.StopName, date, TicketDate::TimeText(now),
        DataIo::RouteNumberText(m_route.RouteText).toInt(), stop.TicketNumber,
        static_cast<qint16>(n), static_cast<qint16>(m_panel.Combo1().currentIndex()));
    preview.update();
}

// Blanks the board and disables the controls when checked, and undoes both when unchecked. m_route
// is left alone, which is why the stop can be shown again from CurrentStop.
void FareOperation::displayClear(bool checked) {
    Form1& board = m_panel.board();
    if (checked) {
        board.ChimeiCtl().SetChimei(QString());
        for (int cell = 1; cell <= 32; ++cell)
            board.Degit(cell).ResetDegit(false);
        // The timer stops before the time digits are emptied, so that no tick of it follows the
        // blanking.
        board.Timer1().stop();
        board.TimeDegit(0).setValue(QString());
        board.TimeDegit(1).setValue(QString());
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             &m_panel.Frame1(0), &m_panel.Frame1(1), &m_panel.Command2(0), &m_panel.Command2(1),
             &m_panel.Frame6()}) {
        control->setEnabled(!checked);
    }
    if (checked) {
        // An engine still starting would enable the group under the cleared display.
        m_panel.tape().FinishSpeechStart();
        m_panel.grpH_Tape().setEnabled(false);
        emit m_panel.boardStateChanged();
        return;
    }
    // isVisibleTo(&board) tells whether the time digits would show with the board, so the answer
    // holds even while the board itself is hidden.
    if (board.TimeDegit(0).isVisibleTo(&board))
        board.Timer1().start();
    m_panel.grpH_Tape().setEnabled(m_panel.tape().SpeechAvailable());
    // The clear wiped the cells and the name, so the stop is written afresh, with the options and
    // night-fare setting as they are now.
    showStop(m_route.CurrentStop);
}
