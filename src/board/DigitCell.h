#pragma once

#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "host/BgrColor.h"
#include "host/OsInfo.h"

// The stored layout values of one digit cell; a missing value takes the default. They are
// taken as they are, without the setters' limits.
struct DigitCellLayout {
    std::optional<BgrColor> BaseForeColor;
    std::optional<BgrColor> litColor;
    std::optional<qint16> FillZero;
    std::optional<qint16> ZeroMode;
    std::optional<qint16> Shift;
    std::optional<qint16> digitCount;
    std::optional<qint16> digitSize;
    std::optional<qint16> digitStyle;
    std::optional<QVariant> Value;
    std::optional<bool> UserSet;
    std::optional<BgrColor> BackColor;
};

// How a cell draws its characters, decided once when it is created from the system's version:
// older systems get one pixel of extra space after every character and no bold.
struct DigitTextStyle {
    qint32 extraSpacing = 0;
    bool bold = true;

    static DigitTextStyle ForVersion(const host::OsVersion& version);
    bool operator==(const DigitTextStyle&) const = default;
};

// A row of seven-segment digits: a dim 8 in every position with the value drawn over it,
// right-aligned, in the lit colour. `Value` is a number or a text (QVariant of an integer,
// a double or a QString).
class DigitCell : public QWidget {
    Q_OBJECT
  public:
    explicit DigitCell(QWidget* parent = nullptr);
    DigitCell(const DigitCellLayout& layout, QWidget* parent);

    qint32 showSettingsDialog();

    BgrColor BaseForeColor() const;
    void setBaseForeColor(BgrColor value);
    BgrColor litColor() const;
    void setLitColor(BgrColor value);
    qint16 FillZero() const;
    void setFillZero(qint16 value);
    qint16 ZeroMode() const;
    void setZeroMode(qint16 value);
    qint16 Shift() const;
    void setShift(qint16 value);
    qint16 digitCount() const;
    void setDigitCount(qint16 value);
    qint16 digitSize() const;
    void setDigitSize(qint16 value);
    qint16 digitStyle() const;
    void setDigitStyle(qint16 value);
    QVariant Value() const;
    void setValue(const QVariant& value);
    void resetDigits(bool allEights);
    bool UserSet() const;
    void setUserSet(bool value);
    QWidget* dialogOwner() { return this; }
    BgrColor BackColor() const;
    void setBackColor(BgrColor value);

    // How many times its size at 15 twips per pixel the cell is drawn (1 .. 4): the digits are
    // drawn afresh at that size.
    int Scale() const { return m_scale; }
    void setScale(int scale);

    // The persistent drawing surface, in device-independent pixels, with the last redraw done.
    const QImage& Surface() const;

    DigitTextStyle TextStyle() const { return m_textStyle; }

  signals:
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // The digit face scaled so that one character advance fills one digit position and the
    // 8 stands within the cell's height, whatever the advance and height of the face.
    struct FaceFit {
        qint16 style = 0;
        qint16 sizeClass = 0;
        qint16 digitCount = 0;
        int scale = 1;
        QSize size;
        QFont font;
        QRawFont rawFont;
        QTransform transform;
        qreal slotAdvance = 0;  // one digit position, in the face's own units
        QGlyphRun unlitEights;
    };

    // A redraw asked for: the text as it was then, on a surface of the cell's size then.
    struct PendingDrawing {
        QString text;
        QSize size;
        bool operator==(const PendingDrawing&) const = default;
    };

    PendingDrawing Drawing() const;
    void drawDigits();
    void DrawPending() const;
    void ResizeToSizeClass();
    void ClearSurface(QSize size) const;
    const FaceFit& CurrentFit() const;
    void DrawLitText(QPainter& painter, const FaceFit& fit, const QString& text) const;

    BgrColor m_baseForeColor = 0x00969696;
    BgrColor m_litColor = 0x0072D2F8;
    qint16 m_fillZero = 0;
    qint16 m_zeroMode = 0;
    qint16 m_shift = 0;
    qint16 m_digitCount = 4;
    qint16 m_digitSize = 0;
    qint16 m_digitStyle = 0;
    QVariant m_value = 0;
    bool m_userSet = true;
    BgrColor m_backColor = 0x00808080;

    int m_scale = 1;

    DigitTextStyle m_textStyle;
    // Reading the surface draws what is pending first: the drawing state is not the cell's
    // value, so the readers stay const.
    mutable QImage m_surface;
    mutable std::optional<PendingDrawing> m_pending;
    // What the surface shows: the last drawing made on it.
    mutable std::optional<PendingDrawing> m_drawn;
    mutable std::optional<FaceFit> m_fit;
};
