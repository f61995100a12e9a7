#include "settings/pages/TicketPage.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/DateDialog.h"
#include "desktop/FileChooser.h"
#include "host/Modal.h"
#include "options/Options.h"
#include "settings/bound/BoundCaption.h"
#include "settings/bound/BoundCheck.h"
#include "settings/bound/BoundChoice.h"
#include "settings/bound/BoundText.h"
#include "tickets/TicketPluginCalls.h"

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TicketPage::TicketPage(PageContext context, QWidget* parent)
    : OptionsPage(QStringLiteral("整理券プレビュー"), context, parent) {
    CreateWidgets();
    ConnectWidgets();
}

void TicketPage::CreateWidgets() {
    // Both frames are shown together on a page of fixed height: tight spacing lets them and
    // the wrapped date note take the height their contents need.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    m_chkUseSeiriPrev = new QCheckBox(QStringLiteral("整理券プレビュー機能を使用する"), this);
    layout->addWidget(m_chkUseSeiriPrev);
    layout->addWidget(createPluginFrame());
    layout->addWidget(createDateFrame());
    layout->addStretch(1);

    Options& record = options();
    bind<BoundCheck>(*m_chkUseSeiriPrev, record.UseTicketPreview);
    bind<BoundText>(*m_txtSeiriPlgDir, record.TicketPluginFile);
    bind<BoundChoice>(
        std::vector<QRadioButton*>(m_option4.begin(), m_option4.end()),
        std::vector<qint16*>{&record.TicketDateModeFlags[0], &record.TicketDateModeFlags[1],
                             &record.TicketDateModeFlags[2]});
    bind<BoundCaption>(*m_label10, record.TicketFixedDate);
}

QGroupBox* TicketPage::createPluginFrame() {
    m_frame10 = new QGroupBox(QStringLiteral("整理券プラグイン設定"), this);
    m_frame10->setVisible(false);
    m_frame10->setEnabled(false);
    auto* layout = new QGridLayout(m_frame10);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(2);
    layout->addWidget(
        wrappedLabel(QStringLiteral("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れ"
                                    "ないでください）："),
                     m_frame10),
        0, 0, 1, 3);
    m_txtSeiriPlgDir = new QLineEdit(m_frame10);
    m_command1 = new QPushButton(QStringLiteral("..."), m_frame10);
    m_command1->setFixedWidth(32);
    m_command11 = new QPushButton(QStringLiteral("×"), m_frame10);
    m_command11->setFixedWidth(24);
    m_command11->setToolTip(QStringLiteral("プラグインの指定を消去します"));
    layout->addWidget(m_txtSeiriPlgDir, 1, 0);
    layout->addWidget(m_command1, 1, 1);
    layout->addWidget(m_command11, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("上記プラグインのプロパティ："), m_frame10), 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("上記プラグインの特記事項："), m_frame10), 2, 1, 1,
                      2);
    m_list1 = new QListWidget(m_frame10);
    m_txtPlginComment = new QPlainTextEdit(m_frame10);
    m_txtPlginComment->setReadOnly(true);
    QPalette grey = m_txtPlginComment->palette();
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    m_txtPlginComment->setPalette(grey);
    m_list1->setFixedHeight(56);
    m_txtPlginComment->setFixedHeight(56);
    layout->addWidget(m_list1, 3, 0);
    layout->addWidget(m_txtPlginComment, 3, 1, 1, 2);
    return m_frame10;
}

QGroupBox* TicketPage::createDateFrame() {
    m_frame7 = new QGroupBox(
        QStringLiteral("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"),
        this);
    m_frame7->setVisible(false);
    m_frame7->setEnabled(false);
    auto* layout = new QGridLayout(m_frame7);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(2);
    m_option4[0] = new QRadioButton(
        QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"),
        m_frame7);
    m_option4[1] = new QRadioButton(
        QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"), m_frame7);
    m_option4[2] = new QRadioButton(QStringLiteral("右記の日付に固定"), m_frame7);
    layout->addWidget(m_option4[0], 0, 0, 1, 3);
    layout->addWidget(m_option4[1], 1, 0, 1, 3);
    auto* note = wrappedLabel(
        QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで"
                       "整理券の日付変更を行いません。"),
        m_frame7);
    note->setIndent(20);
    layout->addWidget(note, 2, 0, 1, 3);
    layout->addWidget(m_option4[2], 3, 0);
    m_label10 = new QLabel(m_frame7);
    m_label10->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label10->setMinimumWidth(90);
    m_command7 = new QPushButton(QStringLiteral("日付選択..."), m_frame7);
    layout->addWidget(m_label10, 3, 1);
    layout->addWidget(m_command7, 3, 2);
    return m_frame7;
}

void TicketPage::ConnectWidgets() {
    // On `toggled`, so that the settings load setting the box runs the same handling.
    connect(m_chkUseSeiriPrev, &QCheckBox::toggled, this, &TicketPage::chkUseSeiriPrev_Click);
    connect(m_command1, &QPushButton::clicked, this, &TicketPage::Command1_Click);
    connect(m_command11, &QPushButton::clicked, this, &TicketPage::Command11_Click);
    connect(m_command7, &QPushButton::clicked, this, &TicketPage::Command7_Click);
}

void TicketPage::ShowPlugin(const PluginSetting& plugin) {
    ApiLib::KN4_SetPlgComment(plugin.path, *m_txtPlginComment);
    m_list1->clear();
    m_list1->addItems(plugin.propertyLines);
}

void TicketPage::chkUseSeiriPrev_Click(bool checked) {
    for (QGroupBox* frame : {m_frame10, m_frame7}) {
        frame->setVisible(checked);
        frame->setEnabled(checked);
    }
}

void TicketPage::Command1_Click() {
    const QString path = ApiLib::Kn3FileDlg(window(), 0,
                                            QStringLiteral("整理券プラグイン(*.4SP)") + QChar() +
                                                QStringLiteral("*.4SP") + QChar() + QChar(),
                                            QString(), QStringLiteral("プラグインの選択"));
    const std::optional<PluginSetting> plugin = SetPlgin(path);
    if (plugin) {
        ShowPlugin(*plugin);
        // The path box writes the options record, which the preview draws with.
        m_txtSeiriPlgDir->setText(path);
        emit pluginChosen(plugin);
        return;
    }
    emit pluginChosen(std::nullopt);
    host::showMessage(QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"),
                      QStringLiteral("プラグインロードエラー"), host::MessageIcon::Error,
                      host::MessageButtons::Ok,
                      host::FileFailureDetails(QDir::toNativeSeparators(path),
                                               PluginRefusal(path)));
}

void TicketPage::Command11_Click() {
    m_txtSeiriPlgDir->clear();
    m_list1->clear();
    m_txtPlginComment->clear();
}

void TicketPage::Command7_Click() {
    SystemTime date;
    if (ApiLib::Call_dlg111(window(), date) == 0)
        return;
    const QString text = QStringLiteral("%1/%2/%3")
                             .arg(date.wYear)
                             .arg(date.wMonth, 2, 10, QLatin1Char('0'))
                             .arg(date.wDay, 2, 10, QLatin1Char('0'));
    m_label10->setText(text);
    // The label shows the fixed date the record holds.
    options().TicketFixedDate = text;
}
