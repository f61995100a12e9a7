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

// How a cell draws its characters, decided once when it is created from the system's version:
// older systems get one pixel of extra space after every character and no bold.
struct DegitTextStyle {
    qint32 extraSpacing = 0;
    bool bold = true;

    static DegitTextStyle ForVersion(const ApiLib::OsVersion& version);
    bool operator==(const DegitTextStyle&) const = default;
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

    // How many times its size at 15 twips per pixel the cell is drawn (1 .. 4): the digits are
    // drawn afresh at that size.
    int Scale() const { return m_scale; }
    void setScale(int scale);

    // The persistent drawing surface, in device-independent pixels, with the last redraw done.
    const QImage& Surface() const;

    DegitTextStyle TextStyle() const { return m_textStyle; }

  signals:
    void DblClick();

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
        qint16 keta = 0;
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
    void DrawDegit();
    void DrawPending() const;
    void ResizeToSizeClass();
    void ClearSurface(QSize size) const;
    const FaceFit& CurrentFit() const;
    void DrawLitText(QPainter& painter, const FaceFit& fit, const QString& text) const;

    BgrColor m_BaseForeColor = 0x00969696;
    BgrColor m_DegitForeColor = 0x0072D2F8;
    qint16 m_FillZero = 0;
    qint16 m_ZeroMode = 0;
    qint16 m_Shift = 0;
    qint16 m_Keta = 4;
    qint16 m_DegitSize = 0;
    qint16 m_DegitStyle = 0;
    QVariant m_Value = 0;
    bool m_UserSet = true;
    BgrColor m_BackColor = 0x00808080;

    int m_scale = 1;

    DegitTextStyle m_textStyle;
    // Reading the surface draws what is pending first: the drawing state is not the cell's
    // value, so the readers stay const.
    mutable QImage m_surface;
    mutable std::optional<PendingDrawing> m_pending;
    // What the surface shows: the last drawing made on it.
    mutable std::optional<PendingDrawing> m_drawn;
    mutable std::optional<FaceFit> m_fit;
};
