#pragma once

#include <QWidget>

#include "host/BgrColor.h"

// The vertical dot-matrix stop-name display: 37 x 196 pixels.
class ChimeiCtl_A : public QWidget {
    Q_OBJECT
public:
    explicit ChimeiCtl_A(QWidget* parent = nullptr);

    // Shows a stop name; the empty text blanks the display. Returns at once; a long text
    // scrolls from the event loop.
    void SetChimei(const QString& text);
    void DrawDot16(qint32 x, qint32 y, const QString& piece);
    void Refresh();

    BgrColor BackColor() const;
    void setBackColor(BgrColor value);
    BgrColor ForeColor() const;
    void setForeColor(BgrColor value);
    qint16 Speed() const;
    void setSpeed(qint16 value);
    qint32 ScrollStartWait() const;
    void setScrollStartWait(qint32 value);
    qint16 Mode() const;
    void setMode(qint16 value);
    qint16 Appearance() const;
    void setAppearance(qint16 value);
    qint16 FontMode() const;
    void setFontMode(qint16 value);
    bool FontBold() const;
    void setFontBold(bool value);
};
