#include "control/FareOperation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QGroupBox>
#include <QPushButton>

#include "announce/mdlH_Tape.h"
#include "board/Form1.h"
#include "board/H_Degit.h"
#include "board/Windows.h"
#include "control/FareDisplay.h"
#include "control/PanelWidgets.h"
#include "control/frmCtl.h"
#include "fares/FareFileReader.h"
#include "fares/RouteRules.h"
#include "host/Failure.h"
#include "host/Modal.h"
#include "host/Wait.h"
#include "settings/Options.h"
#include "sound/mdlSndAPI.h"
#include "stopname/ChimeiCtl_A.h"

namespace {

constexpr int LampTestMilliseconds = 3000;

}  // namespace

void FareOperation::RouteSet(const QString& routeText, const QString& sectionText) {
    const Options& options = Windows::options();
    mdlSndAPI::SndPlay(options.SoundRouteSet, QStringLiteral("S1"), false, 0);
    m_route.RouteText = routeText;
    m_route.StartSection = DataIo::SectionFromText(sectionText);
    const QString path = DataIo::FareFilePath(options.FareDataFolder, m_route.RouteText);
    try {
        mdlH_Tape::LoadTapeData(DataIo::FolderWithSeparator(options.AnnounceDataFolder),
                                DataIo::RouteNumberText(m_route.RouteText));
        DataIo::FareFileReader reader(path);
        const qint16 count = reader.ReadCount();
        m_route.StopCount = count;
        if (count == 0) {
            reader.Close();
            host::showMessage(
                QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります..."));
            return;
        }
        // The last record can never be the start.
        if (count - 1 < m_route.StartSection) {
            reader.Close();
            host::showMessage(
                QStringLiteral("指定した区間はデータの数よりも多いです...\r\n"
                               "  解決法：正しい区間を入力して下さい."));
            return;
        }
        m_route.CurrentStop = m_route.StartSection;
        const std::vector<FareRecord> records = reader.ReadRecords();
        reader.Close();
        DataIo::FillFareTable(m_table, records);
        startSequence();
    } catch (const Failure& failure) {
        host::showMessage(failure.code() == Failure::FileNotFound
                              ? QStringLiteral("指定した系統のデータがありません...")
                              : failure.description());
    }
}

void FareOperation::startSequence() {
    Form1& board = Windows::board();
    board.ChimeiCtl().SetChimei(QStringLiteral("系統設定"));
    for (int cell = 1; cell <= 32; ++cell)
        board.Degit(cell).ResetDegit(true);
    QCoreApplication::processEvents();
    // The lamp test holds the panel: no input is taken while every segment is lit.
    host::sleepMs(LampTestMilliseconds);
    for (int cell = 1; cell <= 32; ++cell)
        board.Degit(cell).setValue(0);
    m_panel.Command2(0).setEnabled(true);
    m_panel.Command2(1).setEnabled(true);
    m_panel.Check1().setEnabled(true);
    const Options& options = Windows::options();
    m_routeSetDate = options.TicketDateMode() == 2
                         ? options.TicketFixedDate
                         : QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    DispData(m_route.CurrentStop);
}

void FareOperation::Step(int index) {
    if (index == 0) {
        if (m_route.CurrentStop <= 1)
            return;
        --m_route.CurrentStop;
    } else {
        if (m_route.CurrentStop >= m_route.StopCount ||
            m_route.CurrentStop >= FareTable::SlotCount) {
            return;
        }
        ++m_route.CurrentStop;
    }
    const Options& options = Windows::options();
    const std::optional<QString> sound =
        FareDisplay::StepSoundFile(options, m_table.Slot(m_route.CurrentStop));
    if (sound)
        mdlSndAPI::SndPlay(*sound, QStringLiteral("S2"), options.StepSoundSync(), 0);
    DispData(m_route.CurrentStop);
}

void FareOperation::DispData(int n) {
    Form1& board = Windows::board();
    const FareRecord& stop = m_table.Slot(n);
    const std::vector<CellWrite> writes =
        FareDisplay::CellWrites(stop, n, m_route, Windows::options(), m_panel.Check2().isChecked());
    for (const CellWrite& write : writes)
        board.Degit(write.cell).setValue(write.value);
    QCoreApplication::processEvents();
    board.ChimeiCtl().SetChimei(stop.StopName);
}

void FareOperation::DisplayClear(bool checked) {
    Form1& board = Windows::board();
    if (checked) {
        board.ChimeiCtl().SetChimei(QString());
        for (int cell = 1; cell <= 32; ++cell)
            board.Degit(cell).ResetDegit(false);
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
        m_panel.grpH_Tape().setEnabled(false);
        return;
    }
    if (board.TimeDegit(0).isVisibleTo(&board))
        board.Timer1().start();
    m_panel.grpH_Tape().setEnabled(mdlH_Tape::SpeechAvailable());
    DispData(m_route.CurrentStop);
}
