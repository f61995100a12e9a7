/*
 * Switches the fare cells between two sets of numbers by the clock and keeps a mark on the board
 * in step. A change of the option and a new stop's fares both end in showPhase, which works out
 * the phase from the elapsed time, has showIc swap the cells and sets the timer that calls it
 * again. While a cell shows its IC fare, its cash fare is held here, so cashValue can still give
 * it.
 */
#include "board/FareTierAlternation.h"

#include <QLabel>
#include <algorithm>

#include "board/BoardScale.h"
#include "board/DigitCell.h"
#include "host/Fonts.h"
#include "host/Wait.h"

namespace {

// Beside the title "運　賃", level with its middle.
const QRect MarkRect(342, 24, 40, 22);
constexpr qreal MarkPoints = 10;

}  // namespace

FareTierAlternation::FareTierAlternation(
    QWidget& board, const std::array<DigitCell*, Options::CellCount + 1>& cells)
    : QObject(&board), m_cells(cells), m_mark(new QLabel(&board)) {
    m_mark->setGeometry(MarkRect);
    m_mark->setAlignment(Qt::AlignCenter);
    m_mark->setFont(host::MakeFont(QStringLiteral("ＭＳ ゴシック"), MarkPoints, true));
    m_mark->setAutoFillBackground(true);
    m_mark->setObjectName(QStringLiteral("FareTierMark"));
    m_mark->hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FareTierAlternation::showPhase);
}

void FareTierAlternation::setOn(bool on) {
    if (on == m_on)
        return;
    m_on = on;
    m_start = host::nowMs();
    showPhase();
}

void FareTierAlternation::takeFares(
    const std::array<drive::CellFares, Options::CellCount + 1>& fares) {
    for (int cell = 0; cell <= Options::CellCount; ++cell)
        m_ic[cell] = fares[cell].ic;
    // The cells hold the new cash fares already.
    m_heldCash = {};
    // Cleared so that showIc acts again if the clock is in an IC phase now; m_start is untouched,
    // so a new stop does not restart the cycle.
    m_showsIc = false;
    showPhase();
}

bool FareTierAlternation::hasIc() const {
    return std::ranges::any_of(m_ic, [](const std::optional<int>& ic) { return ic.has_value(); });
}

void FareTierAlternation::showPhase() {
    const bool alternates = m_on && hasIc();
    const qint64 elapsed = host::nowMs() - m_start;
    // Odd phases show IC: 7400 ms after the start is phase 2, so cash, and the timer below is set
    // for the remaining 1600 ms. When nothing alternates this passes false, which puts back held
    // cash fares.
    showIc(alternates && (elapsed / PhaseMilliseconds) % 2 == 1);
    if (alternates) {
        // The lit colour of the cells, on the unlit segments' colour.
        QPalette palette = m_mark->palette();
        palette.setColor(QPalette::Window, toQColor(m_cells[1]->BaseForeColor()));
        palette.setColor(QPalette::WindowText, toQColor(m_cells[1]->litColor()));
        m_mark->setPalette(palette);
        m_mark->setText(m_showsIc ? QStringLiteral("IC") : QStringLiteral("現金"));
        m_timer.start(static_cast<int>(PhaseMilliseconds - elapsed % PhaseMilliseconds));
    } else {
        m_timer.stop();
    }
    m_mark->setVisible(alternates);
}

void FareTierAlternation::showIc(bool ic) {
    if (ic == m_showsIc)
        return;
    m_showsIc = ic;
    for (int cell = 1; cell <= Options::CellCount; ++cell) {
        // A cell without an IC fare keeps its cash fare and holds nothing, so the way back touches
        // only the cells swapped here.
        if (ic && m_ic[cell]) {
            m_heldCash[cell] = m_cells[cell]->Value();
            m_cells[cell]->setValue(*m_ic[cell]);
        } else if (!ic && m_heldCash[cell]) {
            m_cells[cell]->setValue(*m_heldCash[cell]);
            m_heldCash[cell].reset();
        }
    }
}

QVariant FareTierAlternation::cashValue(int cell) const {
    const std::optional<QVariant>& held = m_heldCash.at(cell);
    return held ? *held : m_cells.at(cell)->Value();
}

void FareTierAlternation::setScale(int scale) {
    // Scaled from the base constants, not from the current size, so repeated calls do not
    // compound.
    m_mark->setGeometry(BoardScale::Scaled(MarkRect, scale));
    QFont font = m_mark->font();
    font.setPointSizeF(MarkPoints * scale);
    m_mark->setFont(font);
}
