#include "stopname/StopNameDisplay.h"

#include <qdrawutil.h>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <climits>

#include "host/Wait.h"
#include "stopname/DotCell.h"
#include "stopname/StopNameLayout.h"

namespace {

constexpr BgrColor DefaultBackColor = 8421504;  // grey 128, 128, 128
constexpr BgrColor DefaultForeColor = 48895;    // amber 255, 190, 0
constexpr int SurfaceWidth = 37;
constexpr QSize ControlSize(37, 196);
constexpr QSize RaisedFrameSize(37, 195);
constexpr QSize FlatFrameSize(35, 185);
constexpr int FallbackRefreshRate = 60;

}  // namespace

StopNameDisplay::StopNameDisplay(QWidget* parent)
    : QWidget(parent),
      m_backColor(DefaultBackColor),
      m_foreColor(DefaultForeColor),
      m_frameBackColor(DefaultBackColor),
      m_frameSize(ControlSize),
      m_surface(SurfaceWidth, stopname::VisibleRows, QImage::Format_RGB32),
      m_scratch(stopname::makeScratch()),
      m_scroll({[this] { return m_speed; }, [this](qint16 value) { setSpeed(value); },
                [this] { return m_scrollStartWait; }}),
      m_view(m_surface, m_scroll, m_frameBackColor, this) {
    setFixedSize(ControlSize);
    placeView();
    // The display takes its own mouse input; a press on it never drags the board.
    setAttribute(Qt::WA_NoMousePropagation);
    m_surface.fill(toQColor(m_backColor));
    m_scrollTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_scrollTimer, &QTimer::timeout, this, &StopNameDisplay::scrollTick);
}

void StopNameDisplay::showStopName(const QString& text) {
    const quint64 generation = ++m_textGeneration;
    QCoreApplication::processEvents();
    // A text set by a handler that ran meanwhile is newer: it stands.
    if (generation != m_textGeneration)
        return;
    m_surface.fill(toQColor(m_backColor));
    m_frameBackColor = m_backColor;
    m_view.update();
    // A running scroll keeps moving the blank surface until the next text.
    if (text.isEmpty())
        return;

    // The new text is drawn at the top: a running scroll ends before any of it shows.
    m_scroll.stop();
    m_scrollTimer.stop();
    const stopname::StopNamePlan plan = stopname::planStopName(text, m_mode);
    if (m_surface.height() != plan.surfaceHeight) {
        m_surface = QImage(SurfaceWidth, plan.surfaceHeight, QImage::Format_RGB32);
        m_surface.fill(toQColor(m_backColor));
    }
    for (const stopname::PlacedPiece& placed : plan.pieces) {
        DrawDot16(stopname::CellLeft, placed.y, placed.piece);
    }
    QCoreApplication::processEvents();
    // A text set by a handler that ran meanwhile is newer; it stands as that call left it.
    if (generation != m_textGeneration)
        return;
    if (plan.scrolls())
        scrollStopName();
    m_view.update();
}

void StopNameDisplay::DrawDot16(qint32 x, qint32 y, const QString& piece) {
    const stopname::CellStyle style{m_fontMode, m_fontBold, toQColor(m_foreColor).rgb()};
    stopname::drawDotCell(m_scratch, m_surface, QPoint(x, y), piece, style);
    m_view.update();
}

void StopNameDisplay::Refresh() {
    repaint();
}

void StopNameDisplay::scrollStopName() {
    m_view.update();
    // The start wait is a timer, so the program stays responsive during it.
    m_scroll.start(host::nowMs());
    scheduleScrollTimer();
}

void StopNameDisplay::scrollTick() {
    if (m_scroll.advance(host::nowMs(), m_surface.height(), m_frameSize.height()))
        m_view.followScroll();
    scheduleScrollTimer();
}

void StopNameDisplay::scheduleScrollTimer() {
    switch (m_scroll.phase()) {
        case stopname::StopNameScroll::Phase::Stopped:
            m_scrollTimer.stop();
            return;
        case stopname::StopNameScroll::Phase::Pausing: {
            const qint64 remaining = m_scroll.pauseEndsAt() - host::nowMs();
            m_scrollTimer.start(static_cast<int>(std::clamp<qint64>(remaining, 0, INT_MAX)));
            return;
        }
        case stopname::StopNameScroll::Phase::Moving: {
            // At most one repaint per display frame, and no wake-up before the text has moved
            // a pixel: the steps in between are made up from the clock. A longer gap than the
            // scroll's catch-up would read as a blocked thread.
            const qint64 untilMove = m_scroll.nextMoveAt() - host::nowMs();
            const int interval = static_cast<int>(
                std::clamp<qint64>(untilMove, frameInterval(),
                                   std::max<qint64>(frameInterval(), stopname::MaxCatchUpMs)));
            if (!m_scrollTimer.isActive() || m_scrollTimer.interval() != interval)
                m_scrollTimer.start(interval);
            return;
        }
    }
}

int StopNameDisplay::frameInterval() const {
    const QScreen* shown = screen();
    const qreal rate =
        shown && shown->refreshRate() >= 1.0 ? shown->refreshRate() : FallbackRefreshRate;
    return qMax(1, qRound(1000.0 / rate));
}

int StopNameDisplay::borderWidth() const {
    return m_appearance != 0 ? 2 : 1;
}

QRect StopNameDisplay::contentArea() const {
    const int border = borderWidth();
    return QRect(QPoint(0, 0), m_frameSize).adjusted(border, border, -border, -border);
}

void StopNameDisplay::setScale(int scale) {
    m_scale = scale;
    setFixedSize(ControlSize * scale);
    placeView();
    update();
}

void StopNameDisplay::placeView() {
    const QRect content = contentArea();
    m_view.setScale(m_scale);
    m_view.setGeometry(QRect(content.topLeft() * m_scale, content.size() * m_scale));
}

QImage StopNameDisplay::frameImage() const {
    QImage image(m_frameSize, QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    const QRect frame(QPoint(0, 0), m_frameSize);
    const QBrush frameFill(toQColor(m_frameBackColor));
    if (m_appearance != 0) {
        qDrawWinPanel(&painter, frame, palette(), true, &frameFill);
    } else {
        qDrawPlainRect(&painter, frame, palette().color(QPalette::WindowText), 1, &frameFill);
    }
    return image;
}

// The frame's lines alone, drawn at the display's own size and enlarged pixel for pixel (Qt's
// bevel lines land between pixels when drawn scaled): the surface view covers all inside them.
void StopNameDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(m_scale, m_scale);
    painter.drawImage(QPoint(0, 0), frameImage());
}

BgrColor StopNameDisplay::BackColor() const {
    return m_backColor;
}

void StopNameDisplay::setBackColor(BgrColor value) {
    // A new background erases the persistent surface, as a picture surface's does.
    m_backColor = value;
    m_frameBackColor = value;
    m_surface.fill(toQColor(value));
    m_view.update();
    emit propertyChanged(QStringLiteral("BackColor"));
}

BgrColor StopNameDisplay::ForeColor() const {
    return m_foreColor;
}

void StopNameDisplay::setForeColor(BgrColor value) {
    m_foreColor = value;
    emit propertyChanged(QStringLiteral("ForeColor"));
}

qint16 StopNameDisplay::Speed() const {
    return m_speed;
}

void StopNameDisplay::setSpeed(qint16 value) {
    m_speed = value;
    emit propertyChanged(QStringLiteral("Speed"));
}

qint32 StopNameDisplay::ScrollStartWait() const {
    return m_scrollStartWait;
}

void StopNameDisplay::setScrollStartWait(qint32 value) {
    m_scrollStartWait = value;
    emit propertyChanged(QStringLiteral("ScrollStartWait"));
}

qint16 StopNameDisplay::Mode() const {
    return m_mode;
}

void StopNameDisplay::setMode(qint16 value) {
    m_mode = value;
    emit propertyChanged(QStringLiteral("Mode"));
}

qint16 StopNameDisplay::Appearance() const {
    return m_appearance;
}

void StopNameDisplay::setAppearance(qint16 value) {
    m_appearance = value;
    m_surface.fill(toQColor(m_backColor));
    m_frameSize = value != 0 ? RaisedFrameSize : FlatFrameSize;
    placeView();
    update();
    emit propertyChanged(QStringLiteral("Appearance"));
}

qint16 StopNameDisplay::FontMode() const {
    return m_fontMode;
}

void StopNameDisplay::setFontMode(qint16 value) {
    m_fontMode = value;
    emit propertyChanged(QStringLiteral("FontMode"));
}

bool StopNameDisplay::FontBold() const {
    return m_fontBold;
}

void StopNameDisplay::setFontBold(bool value) {
    // Every cell builds its scratch font afresh, so the next cell drawn shows the weight.
    m_fontBold = value;
    emit propertyChanged(QStringLiteral("FontBold"));
}
