/*
 * Answers the ticket page's controls: a check box shows or hides the settings, one button loads a
 * plug-in, one clears it and one picks a fixed date. The constructor makes the connections, and
 * from then on Qt's signals drive the handlers. They share no state of their own beyond the set of
 * controls; what they change lives in the widgets, the control panel and the options record.
 */
#include "tickets/TicketPageHandlers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "board/Windows.h"
#include "control/frmCtl.h"
#include "host/DateDialog.h"
#include "host/FileChooser.h"
#include "host/Modal.h"
#include "host/TicketPluginCalls.h"
#include "settings/Options.h"
#include "tickets/SetPlgin.h"

// The struct is copied, but it holds references and pointers, so the controls themselves have to
// stay alive while a handler can run.
TicketPageHandlers::TicketPageHandlers(const TicketPageControls& controls, QObject* parent)
    : QObject(parent), m_controls(controls) {
    // On `toggled`, so that the settings load setting the box runs the same handling.
    connect(&m_controls.chkUseSeiriPrev, &QCheckBox::toggled, this,
            &TicketPageHandlers::chkUseSeiriPrev_Click);
    connect(&m_controls.Command1, &QPushButton::clicked, this, &TicketPageHandlers::Command1_Click);
    connect(&m_controls.Command11, &QPushButton::clicked, this,
            &TicketPageHandlers::Command11_Click);
    connect(&m_controls.Command7, &QPushButton::clicked, this, &TicketPageHandlers::Command7_Click);
}

void TicketPageHandlers::chkUseSeiriPrev_Click(bool checked) {
    for (QGroupBox* frame : {&m_controls.Frame10, &m_controls.Frame7}) {
        frame->setVisible(checked);
        frame->setEnabled(checked);
    }
}

void TicketPageHandlers::Command1_Click() {
    const QString path = ApiLib::Kn3FileDlg(m_controls.Command1.window(), 0,
                                            QStringLiteral("整理券プラグイン(*.4SP)") + QChar() +
                                                QStringLiteral("*.4SP") + QChar() + QChar(),
                                            QString(), QStringLiteral("プラグインの選択"));
    frmCtl& panel = Windows::panel();
    // KN4_SetCorpAddList appends to a list, so the names of the plug-in before have to go first.
    panel.Combo1().clear();
    // 2 is the one result taken as success; any other leaves the path box as it was and shows the
    // reason for the refusal.
    if (SetPlgin(path, &m_controls, &panel) == 2) {
        // The path box writes the options record, which the preview draws with.
        m_controls.txtSeiriPlgDir.setText(path);
        // Comes after the path is set, since the preview takes it from the record.
        panel.Fare().RedrawTicketPreview();
        return;
    }
    host::showMessage(QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"),
                      QStringLiteral("プラグインロードエラー"), host::MessageIcon::Error,
                      host::MessageButtons::Ok, ApiLib::PluginRefusal(path));
}

void TicketPageHandlers::Command11_Click() {
    m_controls.txtSeiriPlgDir.clear();
    m_controls.List1.clear();
    m_controls.txtPlginComment.clear();
}

void TicketPageHandlers::Command7_Click() {
    SystemTime date;
    // A result of 0 leaves both the label and the record as they were.
    if (ApiLib::Call_dlg111(m_controls.Command7.window(), date) == 0)
        return;
    // Month and day are padded to two digits: 2026, 3 and 7 give "2026/03/07".
    const QString text = QStringLiteral("%1/%2/%3")
                             .arg(date.wYear)
                             .arg(date.wMonth, 2, 10, QLatin1Char('0'))
                             .arg(date.wDay, 2, 10, QLatin1Char('0'));
    m_controls.Label10.setText(text);
    // The label shows the fixed date the record holds.
    Windows::options().TicketFixedDate = text;
}
