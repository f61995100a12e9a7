#include "lcd/LcdPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "fares/RouteRules.h"
#include "lcd/LcdFares.h"
#include "lcd/LcdLayout.h"
#include "lcd/LcdStopWords.h"
#include "lcd/LcdTiming.h"

namespace lcd {
namespace {

const QString Face = QStringLiteral("IPAPGothic");

// Draws texts fitted to their rooms and notes each in the report.
class TextPainter {
  public:
    TextPainter(QPainter& painter, PictureReport& report) : m_painter(painter), m_report(report) {}

    // `text` in `room`, as high as the room at most (or `largest` pixels), smaller where it
    // would not fit; centred on the room's height, placed along it by `alignment`.
    void draw(const QString& text, const QRectF& room, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft, bool bold = false, qreal largest = 0) {
        if (text.isEmpty() || room.width() < 1 || room.height() < 1)
            return;
        QFont font(Face);
        font.setBold(bold);
        const auto measure = [&](int pixels) {
            font.setPixelSize(pixels);
            const QFontMetricsF metrics(font);
            return std::pair{QSizeF(metrics.horizontalAdvance(text), metrics.height()),
                             metrics.ascent()};
        };
        int pixels = std::max(
            1, static_cast<int>(largest > 0 ? std::min(largest, room.height()) : room.height()));
        auto [size, ascent] = measure(pixels);
        if (size.width() > room.width() || size.height() > room.height()) {
            const qreal scale =
                std::min(room.width() / size.width(), room.height() / size.height());
            pixels = std::max(1, static_cast<int>(pixels * scale));
            std::tie(size, ascent) = measure(pixels);
            while ((size.width() > room.width() || size.height() > room.height()) && pixels > 1)
                std::tie(size, ascent) = measure(--pixels);
        }
        qreal left = room.left();
        if (alignment & Qt::AlignRight)
            left = room.right() - size.width();
        else if (alignment & Qt::AlignHCenter)
            left = room.center().x() - size.width() / 2;
        const QRectF box(left, room.center().y() - size.height() / 2, size.width(), size.height());
        m_painter.setFont(font);
        m_painter.setPen(color);
        m_painter.drawText(QPointF(box.left(), box.top() + ascent), text);
        m_report.texts.push_back({text, box, room});
    }

  private:
    QPainter& m_painter;
    PictureReport& m_report;
};

// A part of `rect`: `from` and `to` are fractions of its height.
QRectF band(const QRectF& rect, qreal from, qreal to) {
    return {rect.left(), rect.top() + rect.height() * from, rect.width(),
            rect.height() * (to - from)};
}

// `rect` with `margin` taken off each side.
QRectF inset(const QRectF& rect, qreal margin) {
    return rect.adjusted(margin, margin, -margin, -margin);
}

QString fareText(int fare) {
    return fare == -1 ? QStringLiteral("－") : QString::number(fare);
}

void drawHeader(QPainter& painter, TextPainter& texts, const drive::BusState& state,
                const LcdLayout& layout, const ThemeColors& colors, const QDateTime& now) {
    painter.fillRect(layout.header, colors.band);
    const QRectF inner = inset(layout.header, layout.header.height() * 0.12);
    const qreal clockWidth = inner.height() * 2.8;
    const QRectF clock(inner.right() - clockWidth, inner.top(), clockWidth, inner.height());
    texts.draw(now.time().toString(QStringLiteral("hh:mm")), clock, colors.bandText, Qt::AlignRight,
               true);
    if (state.route.StopCount <= 0)
        return;
    const qreal routeWidth = inner.height() * 3.6;
    const QRectF route(inner.left(), inner.top(), routeWidth, inner.height());
    texts.draw(fares::RouteNumberText(state.route.RouteText) + QStringLiteral("系統"), route,
               colors.bandText, Qt::AlignLeft, true);
    const qreal gap = inner.height() * 0.4;
    const QRectF headsign(QPointF(route.right() + gap, inner.top()),
                          QPointF(clock.left() - gap, inner.bottom()));
    if (!state.headsign.isEmpty())
        texts.draw(state.headsign, headsign, colors.bandText, Qt::AlignLeft, false);
}

void drawLamp(QPainter& painter, TextPainter& texts, const QRectF& room, const QString& text,
              const QColor& color, const QColor& textColor) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal radius = room.height() * 0.2;
    painter.drawRoundedRect(room, radius, radius);
    texts.draw(text, inset(room, room.height() * 0.15), textColor, Qt::AlignHCenter, true);
}

void drawStopPane(QPainter& painter, TextPainter& texts, const drive::BusState& state,
                  const LcdLayout& layout, const ThemeColors& colors, const QDateTime& now,
                  PictureReport& report) {
    const qreal margin = std::min(layout.stopPane.width(), layout.stopPane.height()) * 0.04;
    const QRectF pane = inset(layout.stopPane, margin);
    const StopWords words = StopWordsOf(state);
    report.lineCount = int(words.lines.size());
    if (!state.routeSet && !state.lampTest) {
        texts.draw(QStringLiteral("系統設定を待っています"), band(pane, 0.3, 0.42), colors.quiet,
                   Qt::AlignLeft);
        return;
    }
    texts.draw(QStringLiteral("次は"), band(pane, 0.0, 0.1), colors.quiet, Qt::AlignLeft, true);
    texts.draw(words.reading, band(pane, 0.11, 0.19), colors.quiet, Qt::AlignLeft);
    texts.draw(state.stopName, band(pane, 0.2, 0.45), colors.text, Qt::AlignLeft, true);
    if (!words.lines.empty()) {
        const ForeignLine& line = words.lines[size_t(LineAt(now, int(words.lines.size())))];
        texts.draw(line.text, band(pane, 0.46, 0.54), colors.quiet, Qt::AlignLeft);
    }
    painter.fillRect(band(pane, 0.575, 0.58), colors.rule);
    for (int later = 0; later < 2 && later < state.stopsAfter.size(); ++later) {
        const QRectF row = band(pane, 0.6 + later * 0.11, 0.69 + later * 0.11);
        const qreal labelWidth = row.height() * 3.2;
        texts.draw(QStringLiteral("その次"),
                   QRectF(row.left(), row.top(), labelWidth, row.height()), colors.quiet,
                   Qt::AlignLeft);
        texts.draw(state.stopsAfter[later],
                   QRectF(QPointF(row.left() + labelWidth, row.top()), row.bottomRight()),
                   colors.text, Qt::AlignLeft);
    }
    const QRectF lamps = band(pane, 0.85, 1.0);
    const qreal lampWidth = lamps.height() * 4.2;
    if (state.nightFare) {
        drawLamp(painter, texts, QRectF(lamps.left(), lamps.top(), lampWidth * 0.7, lamps.height()),
                 QStringLiteral("深夜"), colors.nightLamp, colors.lampText);
    }
    if (state.stopRequested) {
        drawLamp(painter, texts,
                 QRectF(lamps.right() - lampWidth, lamps.top(), lampWidth, lamps.height()),
                 QStringLiteral("とまります"), colors.stopLamp, colors.lampText);
    }
}

void drawFarePane(QPainter& painter, TextPainter& texts, const std::vector<TicketFare>& tickets,
                  const LcdLayout& layout, const ThemeColors& colors, PictureReport& report) {
    if (!layout.portrait)
        painter.fillRect(
            QRectF(layout.farePane.left(), layout.farePane.top(),
                   std::max(1.0, layout.farePane.width() * 0.004), layout.farePane.height()),
            colors.rule);
    else
        painter.fillRect(
            QRectF(layout.farePane.left(), layout.farePane.top(), layout.farePane.width(),
                   std::max(1.0, layout.farePane.height() * 0.004)),
            colors.rule);
    const QRectF title = layout.fareTitle;
    texts.draw(QStringLiteral("整理券番号　運賃"),
               QRectF(title.left(), title.top(), title.width() * 0.7, title.height()), colors.quiet,
               Qt::AlignLeft, false, title.height() * 0.7);
    if (report.pageCount > 1) {
        texts.draw(QStringLiteral("%1/%2").arg(report.page + 1).arg(report.pageCount),
                   QRectF(title.left() + title.width() * 0.72, title.top(), title.width() * 0.28,
                          title.height()),
                   colors.text, Qt::AlignRight, true, title.height() * 0.8);
    }
    const int first = report.page * layout.capacity();
    const int last = std::min<int>(int(tickets.size()), first + layout.capacity());
    for (int index = first; index < last; ++index) {
        const TicketFare& ticket = tickets[size_t(index)];
        report.tickets.push_back(ticket.ticket);
        const QRectF cell = layout.cell(index - first);
        const QRectF inner = inset(cell, std::min(cell.width(), cell.height()) * 0.05);
        // The ticket number over its fare; the IC and child rows go below the cash fare.
        const QRectF number = band(inner, 0.0, 0.38);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.band);
        const qreal radius = number.height() * 0.15;
        painter.drawRoundedRect(number, radius, radius);
        texts.draw(QString::number(ticket.ticket), inset(number, number.height() * 0.1),
                   colors.bandText, Qt::AlignHCenter, true);
        texts.draw(fareText(ticket.fare), band(inner, 0.42, 0.82), colors.text, Qt::AlignHCenter,
                   true);
    }
}

}  // namespace

int PageCount(const drive::BusState& state, const QSize& size) {
    return PagesFor(int(TicketsInUse(state).size()), LayOut(QSizeF(size)).capacity());
}

PictureReport DrawLcd(QPainter& painter, const drive::BusState& state, const QSize& size,
                      Theme theme, int page, const QDateTime& now) {
    PictureReport report;
    const ThemeColors colors = ColorsOf(theme);
    const LcdLayout layout = LayOut(QSizeF(size));
    report.portrait = layout.portrait;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size), colors.background);
    if (state.cleared) {
        painter.restore();
        return report;
    }
    const std::vector<TicketFare> tickets = TicketsInUse(state);
    report.pageCount = PagesFor(int(tickets.size()), layout.capacity());
    report.page = ((page % report.pageCount) + report.pageCount) % report.pageCount;
    TextPainter texts(painter, report);
    drawHeader(painter, texts, state, layout, colors, now);
    drawStopPane(painter, texts, state, layout, colors, now, report);
    drawFarePane(painter, texts, tickets, layout, colors, report);
    painter.restore();
    return report;
}

}  // namespace lcd
