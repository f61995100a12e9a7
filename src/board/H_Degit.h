#pragma once

#include <QImage>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "host/BgrColor.h"

// The stored layout values of one digit cell; a missing value takes the default. They are
// taken as they are, without the setters' limits.
struct DegitLayout {
    std::optional<BgrColor> BaseForeColor;
    std::optional<BgrColor> DegitForeColor;
    std::optional<qint16> FillZero;
    std::optional<qint16> ZeroMode;
    std::optional<qint16> Shift;
    std::optional<qint16> Keta;
    std::optional<qint16> DegitSize;
    std::optional<qint16> DegitStyle;
    std::optional<QVariant> Value;
    std::optional<bool> UserSet;
    std::optional<BgrColor> BackColor;
};

// A row of seven-segment digits: a dim 8 in every position with the value drawn over it,
// right-aligned, in the lit colour. `Value` is a number or a text (QVariant of an integer,
// a double or a QString).
class H_Degit : public QWidget {
    Q_OBJECT
public:
    explicit H_Degit(QWidget* parent = nullptr);
    H_Degit(const DegitLayout& layout, QWidget* parent);

    qint32 ShowSetDlg();

    BgrColor BaseForeColor() const;
    void setBaseForeColor(BgrColor value);
    BgrColor DegitForeColor() const;
    void setDegitForeColor(BgrColor value);
    qint16 FillZero() const;
    void setFillZero(qint16 value);
    qint16 ZeroMode() const;
    void setZeroMode(qint16 value);
    qint16 Shift() const;
    void setShift(qint16 value);
    qint16 Keta() const;
    void setKeta(qint16 value);
    qint16 DegitSize() const;
    void setDegitSize(qint16 value);
    qint16 DegitStyle() const;
    void setDegitStyle(qint16 value);
    QVariant Value() const;
    void setValue(const QVariant& value);
    void ResetDegit(bool nMode);
    bool UserSet() const;
    void setUserSet(bool value);
    QWidget* hwnd() { return this; }
    BgrColor BackColor() const;
    void setBackColor(BgrColor value);

    // The persistent drawing surface, in device-independent pixels.
    const QImage& Surface() const;

signals:
    void DblClick();
};
