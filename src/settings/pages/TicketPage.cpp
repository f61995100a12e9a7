/*
 * Runs the ticket preview page: a check box that shows or hides two frames, one for the plug-in
 * and one for the printed date. The constructor builds the widgets, binds them to the options
 * record, names them and connects the signals last. A chosen plug-in file is first described; only
 * an accepted one reaches the path box and through it the record, and pluginChosen reports either
 * outcome. The fixed date is written to its label and to the record together.
 */
#include "settings/pages/TicketPage.h"

#include <QCheckBox>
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
#include "desktop/KnownNames.h"
#include "options/Options.h"
#include "settings/bound/BoundCaption.h"
#include "settings/bound/BoundCheck.h"
#include "settings/bound/BoundChoice.h"
#include "settings/bound/BoundText.h"
#include "tickets/TicketPluginCalls.h"

namespace {

// For long texts: with word wrap on, a label can break into several lines instead of forcing the
// page to the width of its whole sentence.
QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TicketPage::TicketPage(PageContext context, QWidget* parent)
    : OptionsPage(QStringLiteral("整理券プレビュー"), context, parent) {
    CreateWidgets();
    // The controls keep the names they have always been known by.
    desktop::nameControl(m_usePreviewCheck, QStringLiteral("chkUseSeiriPrev"));
    desktop::nameControl(m_pluginGroup, QStringLiteral("Frame10"));
    desktop::nameControl(m_pluginFileText, QStringLiteral("txtSeiriPlgDir"));
    desktop::nameControl(m_choosePluginButton, QStringLiteral("Command1"));
    desktop::nameControl(m_clearPluginButton, QStringLiteral("Command11"));
    desktop::nameControl(m_propertyList, QStringLiteral("List1"));
    desktop::nameControl(m_pluginNotesText, QStringLiteral("txtPlginComment"));
    desktop::nameControl(m_dateGroup, QStringLiteral("Frame7"));
    // The three buttons share one base name, while the single controls each get their own.
    desktop::nameControls(m_dateModeButtons, QStringLiteral("Option4"));
    desktop::nameControl(m_fixedDateLabel, QStringLiteral("Label10"));
    desktop::nameControl(m_chooseDateButton, QStringLiteral("Command7"));
    ConnectWidgets();
}

void TicketPage::CreateWidgets() {
    // Both frames are shown together on a page of fixed height: tight spacing lets them and
    // the wrapped date note take the height their contents need.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    m_usePreviewCheck = new QCheckBox(QStringLiteral("整理券プレビュー機能を使用する"), this);
    layout->addWidget(m_usePreviewCheck);
    layout->addWidget(createPluginFrame());
    layout->addWidget(createDateFrame());
    layout->addStretch(1);

    // The bindings dereference the controls, so they come after both frames have been created.
    // They are made before ConnectWidgets runs.
    Options& record = options();
    bind<BoundCheck>(*m_usePreviewCheck, record.UseTicketPreview);
    bind<BoundText>(*m_pluginFileText, record.TicketPluginFile);
    // Buttons and flags are paired by position: the record keeps three separate flags, and button
    // 2, the fixed date, goes with TicketDateModeFlags[2].
    bind<BoundChoice>(
        std::vector<QRadioButton*>(m_dateModeButtons.begin(), m_dateModeButtons.end()),
        std::vector<qint16*>{&record.TicketDateModeFlags[0], &record.TicketDateModeFlags[1],
                             &record.TicketDateModeFlags[2]});
    bind<BoundCaption>(*m_fixedDateLabel, record.TicketFixedDate);
}

QGroupBox* TicketPage::createPluginFrame() {
    m_pluginGroup = new QGroupBox(QStringLiteral("整理券プラグイン設定"), this);
    // Starts hidden and disabled to match the unchecked box. toggled fires only on a change, so
    // loading a record with the preview off sends no signal and the frame must already be in that
    // state.
    m_pluginGroup->setVisible(false);
    m_pluginGroup->setEnabled(false);
    auto* layout = new QGridLayout(m_pluginGroup);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(2);
    layout->addWidget(
        wrappedLabel(QStringLiteral("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れ"
                                    "ないでください）："),
                     m_pluginGroup),
        0, 0, 1, 3);
    m_pluginFileText = new QLineEdit(m_pluginGroup);
    m_choosePluginButton = new QPushButton(QStringLiteral("..."), m_pluginGroup);
    m_choosePluginButton->setFixedWidth(32);
    m_clearPluginButton = new QPushButton(QStringLiteral("×"), m_pluginGroup);
    m_clearPluginButton->setFixedWidth(24);
    m_clearPluginButton->setToolTip(QStringLiteral("プラグインの指定を消去します"));
    layout->addWidget(m_pluginFileText, 1, 0);
    layout->addWidget(m_choosePluginButton, 1, 1);
    layout->addWidget(m_clearPluginButton, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("上記プラグインのプロパティ："), m_pluginGroup), 2,
                      0);
    layout->addWidget(new QLabel(QStringLiteral("上記プラグインの特記事項："), m_pluginGroup), 2, 1,
                      1, 2);
    m_propertyList = new QListWidget(m_pluginGroup);
    m_pluginNotesText = new QPlainTextEdit(m_pluginGroup);
    m_pluginNotesText->setReadOnly(true);
    // Base is the palette role that fills the text area; 0xC0 in all three channels gives a light
    // grey that sets the read-only notes apart from the editable path box.
    QPalette grey = m_pluginNotesText->palette();
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    m_pluginNotesText->setPalette(grey);
    m_propertyList->setFixedHeight(56);
    m_pluginNotesText->setFixedHeight(56);
    layout->addWidget(m_propertyList, 3, 0);
    layout->addWidget(m_pluginNotesText, 3, 1, 1, 2);
    return m_pluginGroup;
}

// Builds the date frame, hidden and disabled at first for the same reason as the plug-in frame.
QGroupBox* TicketPage::createDateFrame() {
    m_dateGroup = new QGroupBox(
        QStringLiteral("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"),
        this);
    m_dateGroup->setVisible(false);
    m_dateGroup->setEnabled(false);
    auto* layout = new QGridLayout(m_dateGroup);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(2);
    // The three radio buttons have the frame as their common parent, which makes Qt treat them as
    // one exclusive group: checking one unchecks the others.
    m_dateModeButtons[0] = new QRadioButton(
        QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"),
        m_dateGroup);
    m_dateModeButtons[1] = new QRadioButton(
        QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"), m_dateGroup);
    m_dateModeButtons[2] = new QRadioButton(QStringLiteral("右記の日付に固定"), m_dateGroup);
    layout->addWidget(m_dateModeButtons[0], 0, 0, 1, 3);
    layout->addWidget(m_dateModeButtons[1], 1, 0, 1, 3);
    auto* note = wrappedLabel(
        QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで"
                       "整理券の日付変更を行いません。"),
        m_dateGroup);
    // The indent sets the note below the caption of button 1, whose mode it explains.
    note->setIndent(20);
    layout->addWidget(note, 2, 0, 1, 3);
    layout->addWidget(m_dateModeButtons[2], 3, 0);
    // Created without text: the caption comes from the binding to TicketFixedDate or from
    // chooseFixedDate.
    m_fixedDateLabel = new QLabel(m_dateGroup);
    m_fixedDateLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_fixedDateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_fixedDateLabel->setMinimumWidth(90);
    m_chooseDateButton = new QPushButton(QStringLiteral("日付選択..."), m_dateGroup);
    layout->addWidget(m_fixedDateLabel, 3, 1);
    layout->addWidget(m_chooseDateButton, 3, 2);
    return m_dateGroup;
}

void TicketPage::ConnectWidgets() {
    // On `toggled`, so that the settings load setting the box runs the same handling.
    connect(m_usePreviewCheck, &QCheckBox::toggled, this, &TicketPage::showPreviewFrames);
    connect(m_choosePluginButton, &QPushButton::clicked, this, &TicketPage::choosePlugin);
    connect(m_clearPluginButton, &QPushButton::clicked, this, &TicketPage::clearPlugin);
    connect(m_chooseDateButton, &QPushButton::clicked, this, &TicketPage::chooseFixedDate);
}

void TicketPage::ShowPlugin(const PluginSetting& plugin) {
    tickets::ShowPluginNotes(plugin.path, *m_pluginNotesText);
    // addItems appends, so the lines of the plug-in shown before have to go first.
    m_propertyList->clear();
    m_propertyList->addItems(plugin.propertyLines);
}

// Both frames follow the check box together, in visibility and in enabled state. The plug-in path
// and the date settings are left as they are when the box is unchecked.
void TicketPage::showPreviewFrames(bool checked) {
    for (QGroupBox* frame : {m_pluginGroup, m_dateGroup}) {
        frame->setVisible(checked);
        frame->setEnabled(checked);
    }
}

// Asks for a plug-in file and takes it over only if DescribePlugin returns a description.
// pluginChosen is emitted once on either path.
void TicketPage::choosePlugin() {
    // The filter is a list of null-terminated strings, a description followed by its pattern,
    // closed by an additional null. QChar() is that null character; it has to be appended
    // separately.
    const QString path = desktop::ChooseFile(window(), 0,
                                             QStringLiteral("整理券プラグイン(*.4SP)") + QChar() +
                                                 QStringLiteral("*.4SP") + QChar() + QChar(),
                                             QString(), QStringLiteral("プラグインの選択"));
    const std::optional<PluginSetting> plugin = DescribePlugin(path);
    if (plugin) {
        ShowPlugin(*plugin);
        // The path box writes the options record, which the preview draws with.
        m_pluginFileText->setText(path);
        // Emitted after the path box is set, so that a directly connected receiver finds the new
        // path already in place.
        emit pluginChosen(plugin);
        return;
    }
    // A refused file leaves the path box, the property list and the notes of the previous plug-in
    // unchanged; receivers get the empty value before the refusal is shown.
    emit pluginChosen(std::nullopt);
    ShowPluginRefused(path);
}

// Empties the path together with the property list and notes, so that no details stay on show for
// a plug-in that is no longer set.
void TicketPage::clearPlugin() {
    m_pluginFileText->clear();
    m_propertyList->clear();
    m_pluginNotesText->clear();
}

void TicketPage::chooseFixedDate() {
    SystemTime date;
    // A result of 0 means no date was taken: the label and the record keep the earlier one.
    if (desktop::ChooseDate(window(), date) == 0)
        return;
    // Month and day are padded to two digits with zeros, the year is not padded: 5 March 2024
    // becomes 2024/03/05.
    const QString text = QStringLiteral("%1/%2/%3")
                             .arg(date.wYear)
                             .arg(date.wMonth, 2, 10, QLatin1Char('0'))
                             .arg(date.wDay, 2, 10, QLatin1Char('0'));
    // A QLabel has no signal for a changed text, unlike the path box, so the record is set
    // explicitly alongside it.
    m_fixedDateLabel->setText(text);
    // The label shows the fixed date the record holds.
    options().TicketFixedDate = text;
}
