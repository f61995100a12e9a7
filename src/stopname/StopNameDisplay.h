#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "host/BgrColor.h"
#include "stopname/StopNameScroll.h"
#include "stopname/StopNameSurfaceView.h"

// The vertical dot-matrix stop-name display: 37 x 196 pixels.
class StopNameDisplay : public QWidget {
    Q_OBJECT
  public:
    explicit StopNameDisplay(QWidget* parent = nullptr);

    // Shows a stop name; the empty text blanks the display. Returns at once; a long text
    // scrolls from the event loop.
    void showStopName(const QString& text);
    void DrawDot16(qint32 x, qint32 y, const QString& piece);
    void Refresh();

    // How many times its own size the display is drawn (1 .. 4): every dot a square of that
    // many pixels a side, the frame lines as wide.
    int Scale() const { return m_scale; }
    void setScale(int scale);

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

    // The text surface with its dots, the frame's size and the text surface's top relative
    // to the frame's content area.
    const QImage& textSurface() const { return m_surface; }
    QSize pictureFrameSize() const { return m_frameSize; }
    int surfaceTop() const { return m_scroll.top(); }
    bool isScrolling() const {
        return m_scroll.phase() != stopname::StopNameScroll::Phase::Stopped;
    }
    // What the scroll timer runs: every step due by the clock, then at most one repaint.
    void scrollTick();

  signals:
    // A stored property changed; `name` is the property's name ("Speed", "BackColor", ...).
    void propertyChanged(const QString& name);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void scrollStopName();
    void scheduleScrollTimer();
    int frameInterval() const;
    int borderWidth() const;
    // Inside the frame's lines, at the display's own size.
    QRect contentArea() const;
    // The frame at the display's own size: its lines are one unit wide.
    QImage frameImage() const;
    // The surface view over the content area, at the scale.
    void placeView();

    BgrColor m_backColor;
    BgrColor m_foreColor;
    BgrColor m_frameBackColor;
    qint16 m_speed = 5;
    qint32 m_scrollStartWait = 1500;
    qint16 m_mode = 0;
    qint16 m_appearance = 1;
    qint16 m_fontMode = 0;
    bool m_fontBold = false;

    QSize m_frameSize;
    QImage m_surface;
    QImage m_scratch;
    stopname::StopNameScroll m_scroll;
    int m_scale = 1;
    // Over the frame's content area: a scroll step repaints the view alone.
    StopNameSurfaceView m_view;
    QTimer m_scrollTimer;
    // Counts showStopName calls, so a call that let events run can tell a nested one happened.
    quint64 m_textGeneration = 0;
};
