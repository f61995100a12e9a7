/*
 * Builds two blocks of the same shape, one for each data folder, with a path box bound to the
 * options record. Both buttons of a block work on the text of the box and not on the record:
 * browsing writes the chosen folder into it, and opening uses whatever it shows at that moment.
 */
#include "settings/pages/FarePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "host/FolderView.h"
#include "options/Options.h"
#include "settings/bound/BoundText.h"
#include "settings/pages/Choosers.h"

FarePage::FarePage(PageContext context, QWidget* parent)
    : OptionsPage(QStringLiteral("運賃データと放送用データ"), context, parent) {
    CreateWidgets();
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
        // A block takes four grid rows: label, path box, open button and a gap. Block 0 starts at
        // row 0 and block 1 at row 4, which leaves row 8 for the stretch.
        const int row = i * 4;
        layout->addWidget(new QLabel(labels[i], this), row, 0, 1, 2);
        m_text2[i] = new QLineEdit(this);
        m_command3[i] = new QPushButton(QStringLiteral("..."), this);
        m_command3[i]->setFixedWidth(32);
        m_command10[i] = new QPushButton(openCaptions[i], this);
        layout->addWidget(m_text2[i], row + 1, 0);
        layout->addWidget(m_command3[i], row + 1, 1);
        layout->addWidget(m_command10[i], row + 2, 0, Qt::AlignRight);
        layout->setRowMinimumHeight(row + 3, 16);
        bind<BoundText>(*m_text2[i], *fields[i]);
    }
    layout->setRowStretch(8, 1);
}

void FarePage::ConnectWidgets() {
    for (int i = 0; i < 2; ++i) {
        // `i` is captured by value, since the loop variable is gone by the time of a click.
        connect(m_command3[i], &QPushButton::clicked, this, [this, i] {
            OptionChoosers::ChooseInto(*m_text2[i], OptionChoosers::GetPathString);
        });
        connect(m_command10[i], &QPushButton::clicked, this,
                [this, i] { host::OpenFolder(m_text2[i]->text()); });
    }
}
