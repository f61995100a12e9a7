/*
 * Edits the three display settings of a digit cell in a modal form. The constructor derives the
 * ranges from the digit count, then loads the values through the setters, which bring anything out
 * of range back into it. Confirming an untouched form can therefore still change a value that was
 * out of range.
 */
#include "desktop/DigitSettingsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "desktop/StandardLook.h"
#include "host/Modal.h"

DigitSettingsDialog::DigitSettingsDialog(QWidget* owner, qint16 digitCount, qint16 zeroMode,
                                         qint16 shift, qint16 fillZero)
    : QDialog(owner),
      m_zeroMode(new QComboBox(this)),
      m_shift(new QSpinBox(this)),
      m_fillZero(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("デジタル部品の設定"));
    desktop::UseStandardLook(*this);
    // The position of each text is the mode's number, which zeroMode() reads back as the index, so
    // the order must stay.
    m_zeroMode->addItems({
        QStringLiteral("0: 0と空欄は何も表示しない"),
        QStringLiteral("1: 0と空欄は「0」を表示する"),
        QStringLiteral("2: -1は「0」、0は何も表示しない"),
        QStringLiteral("3: -1、0、空欄は「0」を表示する"),
    });
    // A count of 0 or less is treated as one digit. With 4 digits the shift runs 0 to 3 and the
    // fill count 0 to 4. The ranges come before the values because a spin box clamps on setValue:
    // a shift of 7 then becomes 3.
    const int digits = qMax<int>(digitCount, 1);
    m_shift->setRange(0, digits - 1);
    m_fillZero->setRange(0, digits);
    setZeroMode(zeroMode);
    setShift(shift);
    setFillZero(fillZero);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("ゼロの表示："), m_zeroMode);
    form->addRow(QStringLiteral("桁ずらし（右から）："), m_shift);
    form->addRow(QStringLiteral("ゼロ埋めの桁数："), m_fillZero);
    form->addRow(buttons);
}

qint16 DigitSettingsDialog::zeroMode() const {
    return static_cast<qint16>(m_zeroMode->currentIndex());
}
qint16 DigitSettingsDialog::shift() const {
    return static_cast<qint16>(m_shift->value());
}
qint16 DigitSettingsDialog::fillZero() const {
    return static_cast<qint16>(m_fillZero->value());
}

// An unknown mode, such as 4 or -1, selects entry 0; an index of -1 would leave the box without a
// selection.
void DigitSettingsDialog::setZeroMode(qint16 value) {
    m_zeroMode->setCurrentIndex(value >= 0 && value < m_zeroMode->count() ? value : 0);
}
void DigitSettingsDialog::setShift(qint16 value) {
    m_shift->setValue(value);
}
void DigitSettingsDialog::setFillZero(qint16 value) {
    m_fillZero->setValue(value);
}

namespace desktop {

qint32 EditDigitSettings(QWidget* owner, qint16 digitCount, qint16& zeroMode, qint16& shift,
                         qint16& fillZero) {
    DigitSettingsDialog dialog(owner, digitCount, zeroMode, shift, fillZero);
    if (host::runDialog(dialog) != QDialog::Accepted)
        return 0;
    zeroMode = dialog.zeroMode();
    shift = dialog.shift();
    fillZero = dialog.fillZero();
    return 1;
}

}  // namespace desktop
