#include "settings/pages/FarePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/KnownNames.h"
#include "host/FolderView.h"
#include "options/Options.h"
#include "settings/bound/BoundText.h"
#include "settings/pages/Choosers.h"
#include "settings/pages/FareTierGroup.h"

FarePage::FarePage(PageContext context, QWidget* parent)
    : OptionsPage(QStringLiteral("運賃データと放送用データ"), context, parent) {
    CreateWidgets();
    // The controls keep the names they have always been known by.
    desktop::nameControls(m_folderTexts, QStringLiteral("Text2"));
    desktop::nameControls(m_chooseFolderButtons, QStringLiteral("Command3"));
    desktop::nameControls(m_openFolderButtons, QStringLiteral("Command10"));
    ConnectWidgets();
}

void FarePage::CreateWidgets() {
    const QString labels[2] = {QStringLiteral("運賃データ(*.hy3)のあるフォルダー："),
                               QStringLiteral("放送用データ(*****Tp.csv)のあるフォルダー：")};
    const QString openCaptions[2] = {
        QStringLiteral("上記運賃データの場所をエクスプローラで開く"),
        QStringLiteral("上記放送用データの場所をエクスプローラで開く")};
    QString* fields[2] = {&options().FareDataFolder, &options().AnnounceDataFolder};
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        const int row = i * 4;
        layout->addWidget(new QLabel(labels[i], this), row, 0, 1, 2);
        m_folderTexts[i] = new QLineEdit(this);
        m_chooseFolderButtons[i] = new QPushButton(QStringLiteral("..."), this);
        m_chooseFolderButtons[i]->setFixedWidth(32);
        m_openFolderButtons[i] = new QPushButton(openCaptions[i], this);
        layout->addWidget(m_folderTexts[i], row + 1, 0);
        layout->addWidget(m_chooseFolderButtons[i], row + 1, 1);
        layout->addWidget(m_openFolderButtons[i], row + 2, 0, Qt::AlignRight);
        layout->setRowMinimumHeight(row + 3, 16);
        bind<BoundText>(*m_folderTexts[i], *fields[i]);
    }
    m_fareTiers = new FareTierGroup(this);
    layout->addWidget(m_fareTiers, 8, 0, 1, 2);
    layout->setRowStretch(9, 1);
}

void FarePage::ConnectWidgets() {
    for (int i = 0; i < 2; ++i) {
        connect(m_chooseFolderButtons[i], &QPushButton::clicked, this, [this, i] {
            OptionChoosers::ChooseInto(*m_folderTexts[i], OptionChoosers::ChooseDataFolder);
        });
        connect(m_openFolderButtons[i], &QPushButton::clicked, this,
                [this, i] { host::OpenFolder(m_folderTexts[i]->text()); });
    }
}
