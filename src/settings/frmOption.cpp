/*
 * Assembles the options window from six pages in a stack, six checkable buttons beside them and an
 * "OK" button, all at fixed places. Form_Load() has the pages show the options record, then looks
 * up the record's ticket plug-in for the ticket page. "OK" announces the options through
 * optionsAccepted before accept() hides the window. Escape and close requests have no effect, and
 * a change to a minimised, maximised or full-screen state is undone.
 */
#include "settings/frmOption.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QStackedWidget>

#include "board/BoardLayout.h"
#include "desktop/WrappingButton.h"
#include "options/Options.h"
#include "settings/pages/DigitPage.h"
#include "settings/pages/FarePage.h"
#include "settings/pages/PanelPage.h"
#include "settings/pages/SoundPage.h"
#include "settings/pages/StopNamePage.h"
#include "settings/pages/TicketPage.h"
#include "tickets/SetPlgin.h"

namespace {

constexpr int px(int twips) {
    return BoardLayout::Pixels(twips);
}

const QColor DialogGrey(0xC0, 0xC0, 0xC0);
const QColor DisabledGrey(0x80, 0x80, 0x80);

}  // namespace

frmOption::frmOption(Options& options, CustomColorTable& customColors)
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
    // Needs the fixed size set above, because "OK" is placed from width() and height().
    // ConnectWidgets() comes after it, as it uses the group and the button created here.
    CreateWidgets();
    ConnectWidgets();
}

frmOption::~frmOption() = default;

void frmOption::CreateWidgets() {
    const PageContext context{m_options, m_customColors};
    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(px(1455), px(75), px(8000), px(5000));
    m_farePage = new FarePage(context, m_pages);
    m_panelPage = new PanelPage(context, m_pages);
    m_digitPage = new DigitPage(context, m_pages);
    m_stopNamePage = new StopNamePage(context, m_pages);
    m_soundPage = new SoundPage(context, m_pages);
    m_ticketPage = new TicketPage(context, m_pages);
    // One index serves the page, its place in the stack, its caption and its button id: 2 is the
    // digit page in all four. Reordering one list alone would put a page behind the wrong button.
    m_frame1 = {m_farePage, m_panelPage, m_digitPage, m_stopNamePage, m_soundPage, m_ticketPage};
    for (OptionsPage* page : m_frame1)
        m_pages->addWidget(page);

    const QString captions[6] = {QStringLiteral("運賃データと　放送用データ"),
                                 QStringLiteral("パネルと整理券番号表示"),
                                 QStringLiteral("デジタル部品と情報用数字"),
                                 QStringLiteral("停名の設定"),
                                 QStringLiteral("サウンド"),
                                 QStringLiteral("　　整理券　　　プレビュー")};
    // A button group is exclusive unless told otherwise, so pressing one tab releases the one
    // before.
    m_pageButtons = new QButtonGroup(this);
    const int buttonHeight = px(833);
    for (int i = 0; i < 6; ++i) {
        m_option1[i] = new WrappingButton(captions[i], this);
        m_option1[i]->setCheckable(true);
        m_option1[i]->setGeometry(px(120), px(75) + i * buttonHeight, px(1250), buttonHeight);
        m_pageButtons->addButton(m_option1[i], i);
    }
    m_option1[0]->setChecked(true);
    m_pages->setCurrentIndex(0);

    m_command4 = new QPushButton(QStringLiteral("OK"), this);
    // Measured from the lower right corner. In twips the top edge is at 5610 - 375 - 60 = 5175,
    // which is 100 below the end of the page area at 75 + 5000.
    m_command4->setGeometry(width() - px(1380) - px(120), height() - px(375) - px(60), px(1380),
                            px(375));
    // Keeps Enter in a page's text field from pressing "OK" by way of the dialog's auto-default
    // button.
    m_command4->setAutoDefault(false);
}

void frmOption::ConnectWidgets() {
    connect(m_pageButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // The released tab reports here too, with checked false, and must not bring its page back.
        if (checked)
            m_pages->setCurrentIndex(id);
    });
    connect(m_command4, &QPushButton::clicked, this, &frmOption::Command4_Click);
}

void frmOption::Form_Load() {
    ShowOptions();
    SetPlgin(m_options.TicketPluginFile);
}

// SetOptionInfo() calls this as well, both after restoring stored options and when storing them
// failed, so that the controls match whatever the record then holds.
void frmOption::ShowOptions() {
    for (OptionsPage* page : m_frame1)
        page->ShowOptions();
}

// Returns 2 once the ticket page shows the plug-in. When the lookup yields nothing it returns 0,
// and the page keeps what it showed. The leading :: is needed because this method hides the free
// function of the same name.
int frmOption::SetPlgin(const QString& path) {
    const std::optional<PluginSetting> plugin = ::SetPlgin(path);
    if (!plugin)
        return 0;
    m_ticketPage->ShowPlugin(*plugin);
    return 2;
}

int frmOption::FrontPage() const {
    return m_pages->currentIndex();
}

void frmOption::Command4_Click() {
    // Comes before accept(), so directly connected slots finish while the dialog is still up.
    emit optionsAccepted();
    accept();
}

// Left empty so that Escape, which QDialog turns into a reject, does not hide the window.
void frmOption::reject() {}

void frmOption::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void frmOption::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A window manager may minimise or maximise any window whatever its buttons; minimised, the
    // dialog would leave the board and the panel disabled with no window to return to.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // Runs from the event loop, after this event is done. The state change it causes in turn
        // has none of the tested flags, so it does not repeat.
        QMetaObject::invokeMethod(this, &QWidget::showNormal, Qt::QueuedConnection);
    }
}
