#include "settings/pages/PanelPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/ColorFaceButton.h"
#include "desktop/KnownNames.h"
#include "options/Options.h"
#include "settings/bound/BoundCheck.h"
#include "settings/bound/BoundChoice.h"
#include "settings/bound/BoundColor.h"
#include "settings/bound/BoundList.h"
#include "settings/bound/BoundText.h"
#include "settings/pages/Choosers.h"

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The per-state frames in file order: which panel choice buttons hold built-in and user.
struct PanelStateFrame {
    const char16_t* caption;
    int builtIn;
    int user;
};
// The order within a pair varies: state 0 has built-in at 7 and user at 6, while state 2 has
// built-in at 4 and user at 5. Buttons 0 and 1 are the automatic and individual choice, so the
// pairs use each number from 2 to 7 exactly once.
constexpr PanelStateFrame StateFrames[3] = {
    {u"バックライトOFF時の画像：", 7, 6}, {u"ON1の画像：", 3, 2}, {u"ON2の画像：", 4, 5}};

}  // namespace

PanelPage::PanelPage(PageContext context, QWidget* parent)
    : OptionsPage(QStringLiteral("パネルと整理券番号表示"), context, parent) {
    CreateWidgets();
    // The controls keep the names they have always been known by.
    desktop::nameControl(m_autoNumbersCheck, QStringLiteral("Check1"));
    desktop::nameControl(m_ticketNumberGroup, QStringLiteral("Frame3"));
    desktop::nameControls(m_numberColorButtons, QStringLiteral("Command5"));
    desktop::nameControl(m_schemeList, QStringLiteral("Combo2"));
    desktop::nameControl(m_zeroPadCheck, QStringLiteral("Check2"));
    desktop::nameControl(m_panelGroup, QStringLiteral("Frame4"));
    desktop::nameControls(m_panelChoiceButtons, QStringLiteral("Option3"));
    desktop::nameControls(m_statePanelGroups, QStringLiteral("Frame6"));
    desktop::nameControls(m_panelFileTexts, QStringLiteral("txtSelectPanel"));
    desktop::nameControls(m_choosePanelButtons, QStringLiteral("Command6"));
    ConnectWidgets();
}

QStringList PanelPage::SchemeTexts() {
    struct Scheme {
        const char16_t* prefix;
        // The last fare cell's label shows the cell's number less this.
        int below;
    };
    constexpr Scheme Schemes[Options::TicketNumberSchemeCount] = {
        {u"1,2,3...", 0},           {u"0,1,2...", 1},           {u"「なし」、1,2...", 1},
        {u"「なし」、2,3...", 0},   {u"「無券」、1,2...", 1},   {u"「無券」、2,3...", 0},
        {u"「券なし」、1,2...", 1}, {u"「券なし」、2,3...", 0}, {u"「券無し」、1,2...", 1},
        {u"「券無し」、2,3...", 0}, {u"(無地)、1,2...", 1},     {u"(無地)、2,3...", 0}};
    QStringList texts;
    for (const Scheme& scheme : Schemes)
        texts.append(QString::fromUtf16(scheme.prefix) + u' ' +
                     QString::number(Options::CellCount - scheme.below));
    texts[0] += QStringLiteral(" （既定の表示）");
    return texts;
}

void PanelPage::fillSchemeList() {
    m_schemeList->addItems(SchemeTexts());
    m_schemeList->setCurrentIndex(0);
}

void PanelPage::CreateWidgets() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(createTicketNumberSide(), 0, 0, Qt::AlignTop);
    layout->addWidget(createPanelSide(), 0, 1, Qt::AlignTop);
    // The per-state rows need the wider half.
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);

    // The note sits over a yellow strip under its first line.
    auto* note = new QWidget(this);
    m_yellowStrip = new QLabel(note);
    m_yellowStrip->setAutoFillBackground(true);
    QPalette yellow = m_yellowStrip->palette();
    yellow.setColor(QPalette::Window, toQColor(0x0000FFFF));
    m_yellowStrip->setPalette(yellow);
    auto* noteText = wrappedLabel(
        QStringLiteral("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの"
                       "場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上"
                       "から表示され、余白部分はグレーになりますのでご注意ください。"),
        note);
    auto* noteLayout = new QGridLayout(note);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->addWidget(noteText, 0, 0);
    m_yellowStrip->setFixedHeight(noteText->fontMetrics().height());
    noteLayout->addWidget(m_yellowStrip, 0, 0, Qt::AlignTop);
    m_yellowStrip->lower();
    layout->addWidget(note, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);

    for (int state = 0; state < 3; ++state)
        bind<BoundText>(*m_panelFileTexts[state], options().PanelFiles[state]);
}

QWidget* PanelPage::createTicketNumberSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    m_autoNumbersCheck = new QCheckBox(QStringLiteral("整理券番号自動表示機能を使用"), side);
    layout->addWidget(m_autoNumbersCheck);
    bind<BoundCheck>(*m_autoNumbersCheck, options().AutoTicketNumbers);

    m_ticketNumberGroup = new QGroupBox(side);
    m_ticketNumberGroup->setEnabled(false);
    layout->addWidget(m_ticketNumberGroup);
    auto* frame = new QGridLayout(m_ticketNumberGroup);
    frame->addWidget(
        wrappedLabel(QStringLiteral("※ユーザーパネルに直接番号をデザインしている場合には上記"
                                    "チェックをOFFにしてください。"),
                     m_ticketNumberGroup),
        0, 0, 1, 6);
    frame->addWidget(
        wrappedLabel(QStringLiteral("整理券番号のバックライトカラー(文字色)"), m_ticketNumberGroup),
        1, 0, 1, 6);
    const QString colorLabels[3] = {QStringLiteral("OFF："), QStringLiteral("ON1："),
                                    QStringLiteral("ON2：")};
    for (int i = 0; i < 3; ++i) {
        frame->addWidget(new QLabel(colorLabels[i], m_ticketNumberGroup), 2, i * 2, Qt::AlignRight);
        m_numberColorButtons[i] = new ColorFaceButton(m_ticketNumberGroup);
        m_numberColorButtons[i]->setFixedSize(24, 20);
        frame->addWidget(m_numberColorButtons[i], 2, i * 2 + 1);
        bind<BoundColor>(*m_numberColorButtons[i], options().TicketNumberColors[i], customColors());
    }
    frame->addWidget(new QLabel(QStringLiteral("整理券番号表示設定"), m_ticketNumberGroup), 3, 0, 1,
                     6);
    m_schemeList = new QComboBox(m_ticketNumberGroup);
    fillSchemeList();
    frame->addWidget(m_schemeList, 4, 0, 1, 6);
    bind<BoundList>(*m_schemeList, options().TicketNumberScheme);
    m_zeroPadCheck =
        new QCheckBox(QStringLiteral("数字が1桁の番号は頭に0を付け足す"), m_ticketNumberGroup);
    frame->addWidget(m_zeroPadCheck, 5, 0, 1, 6);
    bind<BoundCheck>(*m_zeroPadCheck, options().TicketNumberZeroPad);
    return side;
}

QWidget* PanelPage::createPanelSide() {
    m_panelGroup = new QGroupBox(QStringLiteral("本体パネル"), this);
    auto* layout = new QVBoxLayout(m_panelGroup);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    m_panelChoiceButtons[0] =
        new QRadioButton(QStringLiteral("内蔵しているパネルを自動で割り当てる"), m_panelGroup);
    m_panelChoiceButtons[1] = new QRadioButton(QStringLiteral("個別に設定する"), m_panelGroup);
    layout->addWidget(m_panelChoiceButtons[0]);
    layout->addWidget(m_panelChoiceButtons[1]);
    m_panelChoices[0] =
        &bind<BoundChoice>(*m_panelChoiceButtons[0], *m_panelChoiceButtons[1], options().PanelMode);
    for (int state = 0; state < 3; ++state) {
        const PanelStateFrame& row = StateFrames[state];
        m_statePanelGroups[state] = new QGroupBox(QString::fromUtf16(row.caption), m_panelGroup);
        m_statePanelGroups[state]->setVisible(false);
        m_statePanelGroups[state]->setEnabled(false);
        auto* frame = new QGridLayout(m_statePanelGroups[state]);
        frame->setContentsMargins(4, 2, 4, 2);
        frame->setVerticalSpacing(2);
        m_panelChoiceButtons[row.builtIn] =
            new QRadioButton(QStringLiteral("内蔵"), m_statePanelGroups[state]);
        m_panelChoiceButtons[row.user] =
            new QRadioButton(QStringLiteral("ユーザーパネル"), m_statePanelGroups[state]);
        m_panelFileTexts[state] = new QLineEdit(m_statePanelGroups[state]);
        m_choosePanelButtons[state] =
            new QPushButton(QStringLiteral("..."), m_statePanelGroups[state]);
        // A little higher than their font, so that the three frames fit the page.
        const int rowHeight = m_panelFileTexts[state]->fontMetrics().height() + 4;
        m_panelFileTexts[state]->setFixedHeight(rowHeight);
        m_choosePanelButtons[state]->setFixedSize(32, rowHeight);
        frame->addWidget(m_panelChoiceButtons[row.builtIn], 0, 0);
        frame->addWidget(m_panelChoiceButtons[row.user], 0, 1);
        frame->addWidget(m_panelFileTexts[state], 1, 0, 1, 2);
        frame->addWidget(m_choosePanelButtons[state], 1, 2);
        layout->addWidget(m_statePanelGroups[state]);
        m_panelChoices[state + 1] =
            &bind<BoundChoice>(*m_panelChoiceButtons[row.builtIn], *m_panelChoiceButtons[row.user],
                               options().PanelSources[state]);
    }
    return m_panelGroup;
}

void PanelPage::ConnectWidgets() {
    connect(m_autoNumbersCheck, &QCheckBox::toggled, m_ticketNumberGroup, &QWidget::setEnabled);
    for (BoundChoice* choice : m_panelChoices)
        connect(choice, &BoundChoice::selected, this, &PanelPage::showStatePanelGroups);
    for (int state = 0; state < 3; ++state) {
        connect(m_choosePanelButtons[state], &QPushButton::clicked, this, [this, state] {
            OptionChoosers::ChooseInto(*m_panelFileTexts[state], OptionChoosers::ChoosePanelImage);
        });
    }
}

void PanelPage::showStatePanelGroups() {
    const bool individual = !m_panelChoiceButtons[0]->isChecked();
    for (QGroupBox* frame : m_statePanelGroups) {
        frame->setEnabled(individual);
        frame->setVisible(individual);
    }
}
