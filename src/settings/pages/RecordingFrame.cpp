#include "settings/pages/RecordingFrame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "settings/pages/Choosers.h"

RecordingFrame::RecordingFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("録画（キー F9、右クリックメニュー）"), parent),
      m_settings(recording::RecordingSettings::Load()) {
    CreateWidgets();
    ConnectWidgets();
}

void RecordingFrame::CreateWidgets() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    const QString videos = recording::RecordingSettings::DefaultFolder();
    layout->addWidget(new QLabel(QStringLiteral("保存先フォルダー："), this), 0, 0, Qt::AlignRight);
    // The video folder shows as an empty box, and is saved so, to follow the desktop's.
    if (m_settings.folder == videos)
        m_settings.folder.clear();
    m_folderText = new QLineEdit(m_settings.folder, this);
    m_folderText->setPlaceholderText(
        QStringLiteral("（空欄：%1）").arg(QDir::toNativeSeparators(videos)));
    layout->addWidget(m_folderText, 0, 1, 1, 2);
    m_chooseFolderButton = new QPushButton(QStringLiteral("..."), this);
    m_chooseFolderButton->setFixedWidth(32);
    layout->addWidget(m_chooseFolderButton, 0, 3);

    layout->addWidget(new QLabel(QStringLiteral("形式："), this), 1, 0, Qt::AlignRight);
    m_formatList = new QComboBox(this);
    m_formatList->addItem(QStringLiteral("MP4 (H.264/AAC)"));
    m_formatList->addItem(QStringLiteral("WebM (VP9/Opus)"));
    m_formatList->setCurrentIndex(m_settings.container == recording::Container::WebM ? 1 : 0);
    layout->addWidget(m_formatList, 1, 1, Qt::AlignLeft);

    layout->addWidget(new QLabel(QStringLiteral("液晶表示の位置："), this), 2, 0, Qt::AlignRight);
    auto* places = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const QString captions[2] = {QStringLiteral("横"), QStringLiteral("下")};
    for (int i = 0; i < 2; ++i) {
        m_secondButtons[i] = new QRadioButton(captions[i], this);
        group->addButton(m_secondButtons[i], i);
        places->addWidget(m_secondButtons[i]);
    }
    places->addStretch(1);
    m_secondButtons[m_settings.secondBelow ? 1 : 0]->setChecked(true);
    layout->addLayout(places, 2, 1, 1, 3);

    auto* note = new QLabel(
        QStringLiteral("液晶表示を開いているときは、その画面も運賃表示器の横か下に並べて録画しま"
                       "す。変更は次の録画から使われます。"),
        this);
    note->setWordWrap(true);
    layout->addWidget(note, 3, 0, 1, 4);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
}

void RecordingFrame::ConnectWidgets() {
    connect(m_folderText, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_settings.folder = text;
        save();
    });
    connect(m_formatList, &QComboBox::currentIndexChanged, this, [this] {
        m_settings.container = m_formatList->currentIndex() == 1 ? recording::Container::WebM
                                                                 : recording::Container::Mp4;
        save();
    });
    connect(m_secondButtons[1], &QRadioButton::toggled, this, [this](bool below) {
        m_settings.secondBelow = below;
        save();
    });
    connect(m_chooseFolderButton, &QPushButton::clicked, this, [this] {
        OptionChoosers::ChooseInto(*m_folderText, OptionChoosers::ChooseDataFolder);
    });
}

void RecordingFrame::save() {
    m_settings.save();
}
