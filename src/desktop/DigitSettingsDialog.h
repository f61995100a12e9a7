#pragma once

#include <QDialog>

class QComboBox;
class QSpinBox;

// The host library's settings dialog for one digit cell: zero rule, shift and fill-zero count.
class DigitSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    DigitSettingsDialog(QWidget* owner, qint16 digitCount, qint16 zeroMode, qint16 shift,
                        qint16 fillZero);

    qint16 zeroMode() const;
    qint16 shift() const;
    qint16 fillZero() const;
    void setZeroMode(qint16 value);
    void setShift(qint16 value);
    void setFillZero(qint16 value);

  private:
    QComboBox* m_zeroMode;
    QSpinBox* m_shift;
    QSpinBox* m_fillZero;
};

namespace desktop {

// Shows the dialog for a cell of `digitCount` digits. Returns 1 when the operator confirmed, and
// then the three values hold the choices; otherwise 0 and the values are left as they were.
qint32 EditDigitSettings(QWidget* owner, qint16 digitCount, qint16& zeroMode, qint16& shift,
                         qint16& fillZero);

}  // namespace desktop
