#include "settings/pages/SoundPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "desktop/KnownNames.h"
#include "desktop/WrappingRadioButton.h"
#include "host/Failure.h"
#include "options/Options.h"
#include "settings/bound/BoundChoice.h"
#include "settings/bound/BoundList.h"
#include "settings/bound/BoundText.h"
#include "settings/pages/Choosers.h"
#include "settings/pages/RecordingFrame.h"
#include "settings/pages/StopButtonFrame.h"

namespace {

// A text box and its button, a little higher than their font.
constexpr int RowHeight = 18;
constexpr int StopButtonSubPage = 2;
constexpr int RecordingSubPage = 3;

// The sub-pages hold many rows: the page keeps its spacing small.
template <typename Layout>
Layout* compact(Layout* layout) {
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(1);
    return layout;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Hands the buttons back through `buttons`, 0 for synchronous and 1 for asynchronous playback.
// They have the new frame as parent, so they exclude each other without touching the sub-page's
// other radio buttons.
QGroupBox* playbackFrame(std::array<QRadioButton*, 2>& buttons, const QString& sync,
                         const QString& async, QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("再生方法"), parent);
    auto* layout = compact(new QVBoxLayout(frame));
    buttons[0] = new QRadioButton(sync, frame);
    buttons[1] = new QRadioButton(async, frame);
    layout->addWidget(buttons[0]);
    layout->addWidget(buttons[1]);
    return frame;
}

}  // namespace

SoundPage::SoundPage(PageContext context, QWidget* parent)
    : OptionsPage(
          QStringLiteral("サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"),
          context, parent) {
    CreateWidgets();
    // The controls keep the names they have always been known by.
    desktop::nameControls(m_soundFileTexts, QStringLiteral("txtSelectSound"));
    desktop::nameControls(m_chooseSoundButtons, QStringLiteral("cmdSelectSound"));
    desktop::nameControls(m_subPageButtons, QStringLiteral("Option5"));
    desktop::nameControls(m_subPageFrames, QStringLiteral("Frame2"));
    desktop::nameControls(m_stepSyncButtons, QStringLiteral("Option6"));
    desktop::nameControls(m_chimeSyncButtons, QStringLiteral("Option7"));
    desktop::nameControls(m_fileChoiceButtons, QStringLiteral("Option2"));
    desktop::nameControl(m_stepColumnList, QStringLiteral("Combo1"));
    ConnectWidgets();
}

QLineEdit& SoundPage::soundFileText(int index) {
    if (index < 0 || index >= static_cast<int>(m_soundFileTexts.size()) || !m_soundFileTexts[index])
        throw Failure(Failure::IndexOutOfRange);
    return *m_soundFileTexts[index];
}

QPushButton& SoundPage::chooseSoundButton(int index) {
    soundFileText(index);
    return *m_chooseSoundButtons[index];
}

void SoundPage::addSoundRow(QGridLayout& layout, int row, int column, int index,
                            const QString& label) {
    QWidget* parent = layout.parentWidget();
    if (!label.isEmpty())
        layout.addWidget(new QLabel(label, parent), row, column, Qt::AlignRight);
    m_soundFileTexts[index] = new QLineEdit(parent);
    m_chooseSoundButtons[index] = new QPushButton(QStringLiteral("..."), parent);
    m_chooseSoundButtons[index]->setFixedSize(32, RowHeight);
    m_soundFileTexts[index]->setFixedHeight(RowHeight);
    layout.addWidget(m_soundFileTexts[index], row, column + 1);
    layout.addWidget(m_chooseSoundButtons[index], row, column + 2);
}

void SoundPage::CreateWidgets() {
    auto* layout = compact(new QVBoxLayout(this));
    auto* topHolder = new QWidget(this);
    auto* top = compact(new QGridLayout(topHolder));
    top->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(topHolder);
    addSoundRow(*top, 0, 0, 0, QStringLiteral("系統設定時のサウンド："));
    addSoundRow(*top, 1, 0, 1, QStringLiteral("リセット時のサウンド："));
    bind<BoundText>(*m_soundFileTexts[0], options().SoundRouteSet);
    bind<BoundText>(*m_soundFileTexts[1], options().SoundReset);

    auto* switches = new QHBoxLayout;
    m_subPageButtons[1] = new QPushButton(QStringLiteral("送り・戻し時のサウンド..."), this);
    m_subPageButtons[0] = new QPushButton(QStringLiteral("放送前のサウンド..."), this);
    auto* group = new QButtonGroup(this);
    for (int i : {1, 0}) {
        m_subPageButtons[i]->setCheckable(true);
        group->addButton(m_subPageButtons[i], i);
        switches->addWidget(m_subPageButtons[i]);
    }
    m_stopButtonPageButton = new QPushButton(QStringLiteral("降車ボタン..."), this);
    m_stopButtonPageButton->setCheckable(true);
    group->addButton(m_stopButtonPageButton, StopButtonSubPage);
    switches->addWidget(m_stopButtonPageButton);
    m_recordingPageButton = new QPushButton(QStringLiteral("録画..."), this);
    m_recordingPageButton->setCheckable(true);
    group->addButton(m_recordingPageButton, RecordingSubPage);
    switches->addWidget(m_recordingPageButton);
    switches->addStretch(1);
    layout->addLayout(switches);
    layout->addWidget(wrappedLabel(
        QStringLiteral(
            "「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、"
            "あらかじめご了承ください。"),
        this));

    m_subPages = new QStackedWidget(this);
    m_subPageFrames[0] = createChimeFrame();
    m_subPageFrames[1] = createStepFrame();
    m_subPages->addWidget(m_subPageFrames[0]);
    m_subPages->addWidget(m_subPageFrames[1]);
    m_stopButtonFrame = new StopButtonFrame(m_subPages);
    m_subPages->addWidget(m_stopButtonFrame);
    m_recordingFrame = new RecordingFrame(m_subPages);
    m_subPages->addWidget(m_recordingFrame);
    layout->addWidget(m_subPages, 1);
    m_subPageButtons[1]->setChecked(true);
    m_subPages->setCurrentIndex(1);

    // The step sounds come before the chime sounds in the settings load.
    Options::StepSoundOptions& step = options().StepSound;
    bind<BoundChoice>(*m_stepSyncButtons[0], *m_stepSyncButtons[1], step.SyncFlags);
    bind<BoundChoice>(*m_fileChoiceButtons[0], *m_fileChoiceButtons[1], step.ByColumnFlags);
    bind<BoundText>(*m_soundFileTexts[7], step.File);
    bind<BoundList>(*m_stepColumnList, step.ColumnPosition);
    for (int i = 0; i < 3; ++i)
        bind<BoundText>(*m_soundFileTexts[8 + i], step.Files[i]);
    Options::ChimeSoundOptions& chime = options().ChimeSound;
    bind<BoundChoice>(*m_chimeSyncButtons[0], *m_chimeSyncButtons[1], chime.SyncFlags);
    bind<BoundChoice>(*m_fileChoiceButtons[2], *m_fileChoiceButtons[3], chime.ByFlagFlags);
    bind<BoundText>(*m_soundFileTexts[3], chime.File);
    for (int i = 0; i < 3; ++i)
        bind<BoundText>(*m_soundFileTexts[4 + i], chime.Files[i]);
}

QGroupBox* SoundPage::createStepFrame() {
    auto* frame = new QGroupBox(QStringLiteral("送り・戻し時のサウンド"), m_subPages);
    auto* layout = compact(new QGridLayout(frame));
    layout->addWidget(
        playbackFrame(m_stepSyncButtons,
                      QStringLiteral("同期再生(サウンドが完全に再生された後で運賃切り替え)"),
                      QStringLiteral("非同期再生(サウンドを再生しながら運賃切り替え)"), frame),
        0, 0, 1, 4);
    m_fileChoiceButtons[0] = new QRadioButton(QStringLiteral("常に右記のサウンドを鳴らす"), frame);
    layout->addWidget(m_fileChoiceButtons[0], 1, 0);
    addSoundRow(*layout, 1, 0, 7, QString());
    layout->removeWidget(m_soundFileTexts[7]);
    layout->addWidget(m_soundFileTexts[7], 1, 1, 1, 2);
    m_fileChoiceButtons[1] = new WrappingRadioButton(
        QStringLiteral("運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを"
                       "鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
        frame);
    layout->addWidget(m_fileChoiceButtons[1], 2, 0, 1, 4);
    auto* columnRow = new QHBoxLayout;
    columnRow->addWidget(new QLabel(QStringLiteral("運賃データの"), frame));
    m_stepColumnList = new QComboBox(frame);
    for (int n = 1; n <= Options::ColumnCount; ++n)
        m_stepColumnList->addItem(QString::number(n));
    m_stepColumnList->setCurrentIndex(0);
    m_stepColumnList->setFixedHeight(RowHeight);
    columnRow->addWidget(m_stepColumnList);
    columnRow->addWidget(new QLabel(QStringLiteral("列目"), frame));
    columnRow->addWidget(new QLabel(QStringLiteral("のデータが、"), frame));
    columnRow->addStretch(1);
    layout->addLayout(columnRow, 3, 0, 1, 4);
    const QString cases[3] = {QStringLiteral("「1」の場合"), QStringLiteral("「2」の場合"),
                              QStringLiteral("「3」の場合")};
    for (int i = 0; i < 3; ++i)
        addSoundRow(*layout, 4 + i, 0, 8 + i, cases[i]);
    return frame;
}

QGroupBox* SoundPage::createChimeFrame() {
    auto* frame = new QGroupBox(
        QStringLiteral("放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ち"
                       "ません。"),
        m_subPages);
    auto* layout = compact(new QGridLayout(frame));
    layout->addWidget(
        playbackFrame(m_chimeSyncButtons,
                      QStringLiteral("同期再生(サウンドが完全に再生された後で放送開始)"),
                      QStringLiteral("非同期再生(サウンドを再生しながら放送開始)"), frame),
        0, 0, 1, 4);
    m_fileChoiceButtons[2] = new QRadioButton(QStringLiteral("常に右記のサウンドを鳴らす"), frame);
    layout->addWidget(m_fileChoiceButtons[2], 1, 0);
    addSoundRow(*layout, 1, 0, 3, QString());
    layout->removeWidget(m_soundFileTexts[3]);
    layout->addWidget(m_soundFileTexts[3], 1, 1, 1, 2);
    m_fileChoiceButtons[3] = new WrappingRadioButton(
        QStringLiteral("放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                       "（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
        frame);
    layout->addWidget(m_fileChoiceButtons[3], 2, 0, 1, 4);
    const QString cases[3] = {QStringLiteral("「1」の場合"), QStringLiteral("「2」の場合"),
                              QStringLiteral("「3」の場合")};
    for (int i = 0; i < 3; ++i)
        addSoundRow(*layout, 3 + i, 0, 4 + i, cases[i]);
    return frame;
}

void SoundPage::ConnectWidgets() {
    for (int i : {1, 0}) {
        connect(m_subPageButtons[i], &QPushButton::toggled, this, [this, i](bool checked) {
            if (checked)
                m_subPages->setCurrentIndex(i);
        });
    }
    connect(m_stopButtonPageButton, &QPushButton::toggled, this, [this](bool checked) {
        if (checked)
            m_subPages->setCurrentIndex(StopButtonSubPage);
    });
    connect(m_recordingPageButton, &QPushButton::toggled, this, [this](bool checked) {
        if (checked)
            m_subPages->setCurrentIndex(RecordingSubPage);
    });
    for (size_t i = 0; i < m_chooseSoundButtons.size(); ++i) {
        QPushButton* button = m_chooseSoundButtons[i];
        if (!button)
            continue;
        connect(button, &QPushButton::clicked, this, [this, i] {
            OptionChoosers::ChooseInto(*m_soundFileTexts[i], OptionChoosers::ChooseSound);
        });
    }
}

// Gives 0 for the chime and 1 for the steps, the same numbers as the switch buttons.
int SoundPage::FrontSubPage() const {
    return m_subPages->currentIndex();
}
