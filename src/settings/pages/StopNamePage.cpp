/*
 * Builds the page for the stop-name display's two colours, its font choice and its bold flag. Each
 * control is created, placed in the grid and then bound to its field of the options record, so the
 * page has no change handlers of its own. The constructor names the controls after they are built.
 */
#include "settings/pages/StopNamePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "desktop/ColorFaceButton.h"
#include "desktop/KnownNames.h"
#include "options/Options.h"
#include "settings/bound/BoundCheck.h"
#include "settings/bound/BoundColor.h"
#include "settings/bound/BoundList.h"

StopNamePage::StopNamePage(PageContext context, QWidget* parent)
    : OptionsPage(QStringLiteral("停名の設定"), context, parent) {
    CreateWidgets();
    // The controls keep the names they have always been known by.
    desktop::nameControls(m_colorButtons, QStringLiteral("Command9"));
    // Naming has to follow CreateWidgets, since the member pointers are null until then.
    desktop::nameControl(m_fontList, QStringLiteral("Combo3"));
    desktop::nameControl(m_boldCheck, QStringLiteral("Check4"));
}

void StopNamePage::CreateWidgets() {
    auto* layout = new QGridLayout(this);
    const QString labels[2] = {QStringLiteral("背景色："), QStringLiteral("文字色：")};
    // The index ties row, label, button and record entry together: 0 is the background colour, 1
    // the text colour. Both bindings are handed the same customColors().
    for (int i = 0; i < 2; ++i) {
        layout->addWidget(new QLabel(labels[i], this), i, 0, Qt::AlignRight);
        m_colorButtons[i] = new ColorFaceButton(this);
        m_colorButtons[i]->setFixedSize(48, 20);
        layout->addWidget(m_colorButtons[i], i, 1, Qt::AlignLeft);
        bind<BoundColor>(*m_colorButtons[i], options().StopNameColors[i], customColors());
    }
    layout->addWidget(new QLabel(QStringLiteral("フォントオプション："), this), 2, 0,
                      Qt::AlignRight);
    m_fontList = new QComboBox(this);
    m_fontList->addItems({QStringLiteral("ゴシック体"), QStringLiteral("明朝体"),
                          QStringLiteral("漢字はゴシック、それ以外は明朝"),
                          QStringLiteral("漢字は明朝、それ以外はゴシック"),
                          QStringLiteral("英数字はゴシック、それ以外は明朝")});
    // Adding items to an empty combo box selects the first one; -1 takes that selection away
    // again, so the list shows no choice before it is bound.
    m_fontList->setCurrentIndex(-1);
    layout->addWidget(m_fontList, 2, 1);
    bind<BoundList>(*m_fontList, options().StopNameFontMode);
    m_boldCheck = new QCheckBox(QStringLiteral("太字（表示の不具合はサポート対象外）"), this);
    layout->addWidget(m_boldCheck, 3, 0, 1, 2);
    bind<BoundCheck>(*m_boldCheck, options().StopNameBold);
    // Column 2 and row 4 are empty and take up the spare space, which keeps the controls together
    // at the top left.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
}
