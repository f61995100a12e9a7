/*
 * Builds a fixed-size dialog of six stacked pages, a column of tab buttons that choose the page in
 * front, and an "OK" button. The constructor creates the widgets, names them and then connects
 * them. load() puts the options record on the pages and describes its ticket plug-in. "OK" emits
 * optionsAccepted and then hides the dialog, while Escape and close requests are swallowed and a
 * minimised or maximised window is put back to normal.
 */
#include "settings/OptionsDialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QStackedWidget>

#include "board/BoardLayout.h"
#include "desktop/KnownNames.h"
#include "desktop/WrappingButton.h"
#include "options/Options.h"
#include "settings/pages/DigitPage.h"
#include "settings/pages/FarePage.h"
#include "settings/pages/PanelPage.h"
#include "settings/pages/SoundPage.h"
#include "settings/pages/StopNamePage.h"
#include "settings/pages/TicketPage.h"
#include "tickets/PluginSetting.h"

namespace {

constexpr int px(int twips) {
    return BoardLayout::Pixels(twips);
}

const QColor DialogGrey(0xC0, 0xC0, 0xC0);
const QColor DisabledGrey(0x80, 0x80, 0x80);

}  // namespace

OptionsDialog::OptionsDialog(Options& options, CustomColorTable& customColors)
    // No close box, no minimise or maximise: only "OK" hides it.
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_options(options),
      m_customColors(customColors) {
    setWindowTitle(QStringLiteral("オプション"));
    setFixedSize(px(9570), px(5610));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, DialogGrey);
    grey.setColor(QPalette::Button, DialogGrey);
    // Disabled captions stay readable on the grey.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, DisabledGrey);
    setPalette(grey);
    setAutoFillBackground(true);
    QFont small = font();
    small.setPointSizeF(9);
    setFont(small);
    // Must come before the naming and ConnectWidgets(), which use the pointers it sets. The first
    // tab is checked in there while idToggled has no listener yet, which is why the page index is
    // set separately.
    CreateWidgets();
    // The controls keep the names they have always been known by.
    setObjectName(QStringLiteral("frmOption"));
    desktop::nameControls(m_pageTabs, QStringLiteral("Option1"));
    desktop::nameControls(m_pageFrames, QStringLiteral("Frame1"));
    desktop::nameControl(m_okButton, QStringLiteral("Command4"));
    ConnectWidgets();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::CreateWidgets() {
    const PageContext context{m_options, m_customColors};
    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(px(1455), px(75), px(8000), px(5000));
    m_farePage = new FarePage(context, m_pages);
    m_panelPage = new PanelPage(context, m_pages);
    m_digitPage = new DigitPage(context, m_pages);
    m_stopNamePage = new StopNamePage(context, m_pages);
    m_soundPage = new SoundPage(context, m_pages);
    m_ticketPage = new TicketPage(context, m_pages);
    // This order must match the captions below and is also the order in which ShowOptions() visits
    // the pages. Index 4, for example, is the sound page and the fifth caption.
    m_pageFrames = {m_farePage,     m_panelPage, m_digitPage,
                    m_stopNamePage, m_soundPage, m_ticketPage};
    for (OptionsPage* page : m_pageFrames)
        m_pages->addWidget(page);

    const QString captions[6] = {QStringLiteral("運賃データと　放送用データ"),
                                 QStringLiteral("パネルと整理券番号表示"),
                                 QStringLiteral("デジタル部品と情報用数字"),
                                 QStringLiteral("停名の設定"),
                                 QStringLiteral("サウンド"),
                                 QStringLiteral("　　整理券　　　プレビュー")};
    m_pageButtons = new QButtonGroup(this);
    const int buttonHeight = px(833);
    for (int i = 0; i < 6; ++i) {
        m_pageTabs[i] = new WrappingButton(captions[i], this);
        m_pageTabs[i]->setCheckable(true);
        // The height is turned into whole pixels once and then multiplied, so neighbouring tabs
        // meet without gaps. Six tabs of 833 twips take 4998 of the 5000 the page area is high.
        m_pageTabs[i]->setGeometry(px(120), px(75) + i * buttonHeight, px(1250), buttonHeight);
        // The id equals the page's index in the stack, so the toggle handler can use it directly.
        m_pageButtons->addButton(m_pageTabs[i], i);
    }
    m_pageTabs[0]->setChecked(true);
    m_pages->setCurrentIndex(0);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setGeometry(width() - px(1380) - px(120), height() - px(375) - px(60), px(1380),
                            px(375));
    // Push buttons in a dialog are auto-default, so without this Enter pressed in a text field
    // could trigger "OK" and hide the dialog.
    m_okButton->setAutoDefault(false);
}

void OptionsDialog::ConnectWidgets() {
    connect(m_pageButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Changing tabs reports twice, once for the tab released and once for the tab pressed.
        // Going from tab 0 to tab 2 gives (0, false) and (2, true), and only the second may choose
        // the page.
        if (checked)
            m_pages->setCurrentIndex(id);
    });
    connect(m_okButton, &QPushButton::clicked, this, &OptionsDialog::confirm);
}

void OptionsDialog::load() {
    ShowOptions();
    describePlugin(m_options.TicketPluginFile);
}

void OptionsDialog::ShowOptions() {
    for (OptionsPage* page : m_pageFrames)
        page->ShowOptions();
}

int OptionsDialog::describePlugin(const QString& path) {
    const std::optional<PluginSetting> plugin = ::DescribePlugin(path);
    if (!plugin)
        return 0;
    m_ticketPage->ShowPlugin(*plugin);
    return 2;
}

int OptionsDialog::FrontPage() const {
    return m_pages->currentIndex();
}

void OptionsDialog::confirm() {
    // Emitted first, so that directly connected slots have run before accept() hides the dialog
    // and ends its modal run.
    emit optionsAccepted();
    accept();
}

// QDialog sends Escape here. The base version is left out on purpose, since it would hide the
// dialog.
void OptionsDialog::reject() {}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void OptionsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A window manager may minimise or maximise any window whatever its buttons; minimised, the
    // dialog would leave the board and the panel disabled with no window to return to.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // Queued, so the window is restored only after the present state change has been handled.
        // The restoring raises another WindowStateChange, but with none of the three flags set it
        // stops at the test above.
        QMetaObject::invokeMethod(this, &QWidget::showNormal, Qt::QueuedConnection);
    }
}
