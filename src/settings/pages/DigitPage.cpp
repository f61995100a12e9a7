/*
 * Edits the three colours of the digital parts, with a preview digit, and the settings that place
 * four kinds of information in chosen cells. CreateWidgets() builds the controls and binds them to
 * fields of the options record; ConnectWidgets() then adds the rules that enable dependent
 * controls and the refresh of the preview. These connections come after the bindings, so the
 * enabled states follow the record only once ShowOptions() or a click raises the signals.
 */
#include "settings/pages/DigitPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/DigitCell.h"
#include "desktop/ColorFaceButton.h"
#include "desktop/KnownNames.h"
#include "options/Options.h"
#include "settings/bound/BoundCheck.h"
#include "settings/bound/BoundColor.h"
#include "settings/bound/BoundList.h"

namespace {

// Fills a list with the numbers 1 to `count`. A bound field holds the list position, not the
// number, so the entry "3" is stored as 2. The list starts disabled, to match a check box that is
// not yet checked.
QComboBox* numberList(int count, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (int n = 1; n <= count; ++n)
        list->addItem(QString::number(n));
    list->setCurrentIndex(0);
    list->setEnabled(false);
    return list;
}

}  // namespace

DigitPage::DigitPage(PageContext context, QWidget* parent)
    : OptionsPage(QStringLiteral("デジタル部品と情報用数字"), context, parent) {
    CreateWidgets();
    // The controls keep the names they have always been known by.
    desktop::nameControls(m_colorButtons, QStringLiteral("Command8"));
    desktop::nameControls(m_infoDigitChecks, QStringLiteral("Check3"));
    desktop::nameControls(m_infoDigitLists, QStringLiteral("Combo4"));
    ConnectWidgets();
}

void DigitPage::CreateWidgets() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createColorFrame());
    layout->addWidget(createInfoFrame());
    auto* note = new QLabel(
        QStringLiteral(
            "デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してく"
            "ださい。また、これら情報用数字は運賃の表示よりも優先されます。"),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
}

QWidget* DigitPage::createColorFrame() {
    auto* frame = new QGroupBox(
        QStringLiteral("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"),
        this);
    auto* layout = new QGridLayout(frame);
    const QString labels[3] = {QStringLiteral("背景色："), QStringLiteral("未発光時の文字色："),
                               QStringLiteral("発光時の文字色：")};
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(new QLabel(labels[i], frame), i, 0, Qt::AlignRight);
        m_colorButtons[i] = new ColorFaceButton(frame);
        m_colorButtons[i]->setFixedSize(48, 20);
        layout->addWidget(m_colorButtons[i], i, 1);
        // Index 0 is the background, 1 the unlit and 2 the lit digits, the same order as the
        // labels and as RefreshPreview() reads them. The binding is kept so that ConnectWidgets()
        // can listen to its picked signal.
        m_colors[i] =
            &bind<BoundColor>(*m_colorButtons[i], options().DigitColors[i], customColors());
    }
    layout->addWidget(new QLabel(QStringLiteral("プレビュー"), frame), 0, 2, Qt::AlignRight);
    m_preview = new DigitCell(frame);
    m_preview->setDigitSize(0);
    m_preview->setUserSet(false);
    m_preview->setValue(QStringLiteral("123"));
    // The cell takes the size of its size class; the layout keeps it.
    m_preview->setFixedSize(m_preview->size());
    layout->addWidget(m_preview, 0, 3, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->setColumnStretch(3, 1);
    return frame;
}

QWidget* DigitPage::createInfoFrame() {
    auto* frame = new QGroupBox(QStringLiteral("情報用数字の設定"), this);
    auto* layout = new QGridLayout(frame);
    Options::InfoDigitsOptions& info = options().InfoDigits;
    const QString captions[4] = {QStringLiteral("停留所の順番（区間・個数）を、"),
                                 QStringLiteral("整理券番号を、"), QStringLiteral("系統番号を、"),
                                 QStringLiteral("データの")};
    // Entry i here, in cellFields and in captions belongs to the same kind of information. The
    // pointers lead into the options record itself, so the bindings made from them write straight
    // to it.
    qint16* onFields[4] = {&info.StopOrderOn, &info.TicketNumberOn, &info.RouteNumberOn,
                           &info.ColumnValueOn};
    qint16* cellFields[4] = {&info.StopOrderCellPosition, &info.TicketNumberCellPosition,
                             &info.RouteNumberCellPosition, &info.ColumnValueCellPosition};
    for (int i = 0; i < 4; ++i) {
        m_infoDigitChecks[i] = new QCheckBox(captions[i], frame);
        m_infoDigitLists[i] = numberList(Options::CellCount, frame);
    }
    // Index 4 breaks the pairing of box and list. Box 4 is an extra choice under box 0, to count
    // from 0, while list 4 picks the data column for box 3.
    m_infoDigitChecks[4] = new QCheckBox(QStringLiteral("0から数える"), frame);
    m_infoDigitChecks[4]->setEnabled(false);
    m_infoDigitLists[4] = numberList(Options::ColumnCount, frame);

    const QString cellTail = QStringLiteral("コマ目に表示する。");
    // Boxes 0, 1 and 2 go to rows 0, 2 and 3. Row 1 is left for box 4, which belongs under box 0,
    // and row 4 takes the column setting.
    const int rows[3] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(m_infoDigitChecks[i], rows[i], 0);
        layout->addWidget(m_infoDigitLists[i], rows[i], 1);
        layout->addWidget(new QLabel(cellTail, frame), rows[i], 2);
    }
    layout->addWidget(m_infoDigitChecks[4], 1, 1, 1, 2);
    // A row of its own: its lists do not share the columns of the rows above.
    auto* columnRow = new QHBoxLayout;
    columnRow->addWidget(m_infoDigitChecks[3]);
    columnRow->addWidget(m_infoDigitLists[4]);
    columnRow->addWidget(new QLabel(QStringLiteral("列目の値を、"), frame));
    columnRow->addWidget(m_infoDigitLists[3]);
    columnRow->addWidget(new QLabel(cellTail, frame));
    columnRow->addStretch(1);
    layout->addLayout(columnRow, 4, 0, 1, 4);
    layout->setColumnStretch(3, 1);

    // The bindings follow the order on the screen, not the index: box 4 comes right after list 0,
    // and list 4 comes before list 3, as the column is chosen before the cell.
    bind<BoundCheck>(*m_infoDigitChecks[0], *onFields[0]);
    bind<BoundList>(*m_infoDigitLists[0], *cellFields[0]);
    bind<BoundCheck>(*m_infoDigitChecks[4], info.StopOrderFromZero);
    for (int i = 1; i < 3; ++i) {
        bind<BoundCheck>(*m_infoDigitChecks[i], *onFields[i]);
        bind<BoundList>(*m_infoDigitLists[i], *cellFields[i]);
    }
    bind<BoundCheck>(*m_infoDigitChecks[3], *onFields[3]);
    bind<BoundList>(*m_infoDigitLists[4], info.ColumnValueColumnPosition);
    bind<BoundList>(*m_infoDigitLists[3], *cellFields[3]);
    return frame;
}

void DigitPage::ConnectWidgets() {
    // Each box enables the controls that belong to it exactly while it is checked.
    const std::pair<int, std::vector<QWidget*>> rules[] = {
        {0, {m_infoDigitLists[0], m_infoDigitChecks[4]}},
        {1, {m_infoDigitLists[1]}},
        {2, {m_infoDigitLists[2]}},
        {3, {m_infoDigitLists[3], m_infoDigitLists[4]}},
    };
    // Only a toggled signal changes the enabled state, so this relies on BoundCheck::Show()
    // raising it even when the box stays as it was. If the record has StopOrderOn at 1, showing it
    // enables list 0 and box 4. Disabling a control does not alter its value, so the choice is
    // still there when the box is checked again.
    for (const auto& [box, controls] : rules) {
        for (QWidget* control : controls)
            connect(m_infoDigitChecks[box], &QCheckBox::toggled, control, &QWidget::setEnabled);
    }
    // Confirmed or not, the preview shows the three colours again.
    for (BoundColor* color : m_colors)
        connect(color, &BoundColor::picked, this, &DigitPage::RefreshPreview);
}

void DigitPage::ShowOptions() {
    OptionsPage::ShowOptions();
    // Needed here because BoundColor::Show() repaints only its button and does not emit picked, so
    // the preview would otherwise keep its earlier colours after the record was replaced.
    RefreshPreview();
}

// Reads the record, not the buttons. This works from picked because BoundColor writes a confirmed
// colour to the field before emitting the signal; after a cancel the same colours are simply set
// again.
void DigitPage::RefreshPreview() {
    m_preview->setBackColor(options().DigitColors[0]);
    m_preview->setBaseForeColor(options().DigitColors[1]);
    m_preview->setLitColor(options().DigitColors[2]);
}
