/*
 * Edits two of the program's own settings, the stop button's chime file and the sentence spoken
 * after it. The constructor loads the settings first, fills the two text boxes from them and only
 * then connects the handlers. From then on a text change in either box is copied into m_settings
 * and written out at once, so there is no separate apply step here.
 */
#include "settings/pages/StopButtonFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "settings/pages/Choosers.h"

StopButtonFrame::StopButtonFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("降車ボタン（キー T、右クリックメニュー、乗客用表示）"), parent),
      m_settings(drive::StopButtonSettings::Load()) {
    CreateWidgets();
    // Connected last: the handlers need the widgets to exist, and the boxes already hold the
    // loaded texts, so opening the page writes nothing.
    ConnectWidgets();
}

void StopButtonFrame::CreateWidgets() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(QStringLiteral("チャイム："), this), 0, 0, Qt::AlignRight);
    m_chimeText = new QLineEdit(m_settings.chimeFile, this);
    // Shown only while the box is empty; it tells the user what an empty entry means.
    m_chimeText->setPlaceholderText(QStringLiteral("（空欄：内蔵のチャイム）"));
    layout->addWidget(m_chimeText, 0, 1);
    m_chooseChimeButton = new QPushButton(QStringLiteral("..."), this);
    m_chooseChimeButton->setFixedWidth(32);
    layout->addWidget(m_chooseChimeButton, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("チャイムの後の放送："), this), 1, 0,
                      Qt::AlignRight);
    m_sentenceText = new QLineEdit(m_settings.sentence, this);
    m_sentenceText->setPlaceholderText(QStringLiteral("（空欄：放送しない）"));
    layout->addWidget(m_sentenceText, 1, 1);
    m_defaultSentenceButton = new QPushButton(QStringLiteral("既定"), this);
    layout->addWidget(m_defaultSentenceButton, 1, 2);
    auto* note = new QLabel(
        QStringLiteral("停留所を出てから最初に押されたときに「とまります」が点灯し、チャイムを"
                       "鳴らして放送します。「データ送り」、系統設定、「表示消去」で消えます。"),
        this);
    note->setWordWrap(true);
    layout->addWidget(note, 2, 0, 1, 3);
    layout->setRowStretch(3, 1);
}

void StopButtonFrame::ConnectWidgets() {
    // textChanged fires for typed text and for setText alike, so a text put in by code is saved
    // too.
    connect(m_chimeText, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_settings.chimeFile = text;
        save();
    });
    connect(m_sentenceText, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_settings.sentence = text;
        save();
    });
    connect(m_chooseChimeButton, &QPushButton::clicked, this,
            [this] { OptionChoosers::ChooseInto(*m_chimeText, OptionChoosers::ChooseSound); });
    // Only the box is set; the textChanged handler above stores and saves the sentence. If the box
    // already holds the default, no signal comes and nothing is written.
    connect(m_defaultSentenceButton, &QPushButton::clicked, this,
            [this] { m_sentenceText->setText(drive::StopButtonSettings::DefaultSentence); });
}

void StopButtonFrame::save() {
    m_settings.save();
}
