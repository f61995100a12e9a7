/*
 * Composes the LCD picture as a list of shapes, paints such a list, and finds where two lists
 * differ. ComposeLcd works out tickets, layout and page, then has the header, stop pane and fare
 * pane add their shapes through one SceneBuilder, which also notes the placed texts in the scene's
 * report. No painter is involved until PaintScene, so a window can compose a new scene, compare it
 * with the last one and repaint only the changed region. Text sizes once fitted are remembered per
 * thread, which makes composing the same screen again cheap.
 */
#include "lcd/LcdPicture.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "fares/RouteRules.h"
#include "lcd/LcdFares.h"
#include "lcd/LcdGlyphs.h"
#include "lcd/LcdLayout.h"
#include "lcd/LcdStopWords.h"
#include "lcd/LcdTiming.h"

namespace lcd {
namespace {

const QString Face = QStringLiteral("IPAPGothic");

// A text in a room of a size, and the largest pixel size it was let take.
struct FitKey {
    QString text;
    QSizeF room;
    int most;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t salt = 0) {
    return qHashMulti(salt, key.text, key.room.width(), key.room.height(), key.most);
}

// The sizes texts were fitted at, a few screens' worth, per thread like the glyph images.
constexpr qsizetype FitsKept = 4096;

QHash<FitKey, int>& fittedSizes() {
    thread_local QHash<FitKey, int> sizes;
    return sizes;
}

// A full table is emptied as a whole, but only for a new key: storing a known text again, as each
// call of fitted() does, must not throw the others away.
void rememberFit(const FitKey& key, int pixels) {
    QHash<FitKey, int>& sizes = fittedSizes();
    if (sizes.size() >= FitsKept && !sizes.contains(key))
        sizes.clear();
    sizes.insert(key, pixels);
}

// Sets texts fitted to their rooms and the shapes under them into a scene, noting each text in
// its report.
class SceneBuilder {
  public:
    explicit SceneBuilder(LcdScene& scene) : m_scene(scene) {}

    // The item's run stays empty, which is how PaintScene tells a rectangle from a text.
    void fill(const QRectF& rect, const QColor& color, qreal radius = 0) {
        SceneItem item;
        item.rect = rect;
        item.color = color;
        item.radius = radius;
        m_scene.items.push_back(std::move(item));
    }

    // `text` set as high as `room` at most (or `largest` pixels), smaller where it would not
    // fit in the room.
    static GlyphRun fitted(const QString& text, const QRectF& room, qreal largest = 0) {
        const QFont font(Face);
        // A `largest` of 0 sets no limit beyond the room: a room 40.7 high allows 40 pixels, or 30
        // if `largest` is 30. The floor of 1 is there because a font's pixel size must be above
        // zero.
        const int most = std::max(
            1, static_cast<int>(largest > 0 ? std::min(largest, room.height()) : room.height()));
        // The same text in the same room (a stop shown again, a clock that did not turn) takes
        // the size it took before without trying the larger ones again.
        const FitKey key{text, room.size(), most};
        int pixels = fittedSizes().value(key, most);
        GlyphRun run = SetText(text, font, pixels);
        const auto fits = [&] {
            return run.size().width() <= room.width() && run.size().height() <= room.height();
        };
        // One jump by the tighter of the two ratios gets close to the answer: a run set at 60
        // pixels and twice as wide as its room is tried at 30 next, instead of being set thirty
        // times over.
        if (!fits()) {
            const qreal scale =
                std::min(room.width() / run.size().width(), room.height() / run.size().height());
            pixels = std::max(1, static_cast<int>(pixels * scale));
            run = SetText(text, font, pixels);
            // Text does not shrink exactly in proportion to its pixel size, so the jump can land
            // slightly too large. Single steps finish the job, and stopping at 1 ends the loop
            // even for a room nothing fits.
            while (!fits() && pixels > 1)
                run = SetText(text, font, --pixels);
        }
        // Stores the size that was settled on, not the first one tried, so the next call starts
        // there and sets the text once.
        rememberFit(key, pixels);
        return run;
    }

    // `text` fitted to `room`, centred on the room's height, placed along it by `alignment`.
    void text(const QString& text, const QRectF& room, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft, qreal largest = 0) {
        // Skipped texts leave neither a shape nor a report entry. Callers rely on this for names
        // that are empty and for rooms squeezed to nothing, whose width can even be negative.
        if (text.isEmpty() || room.width() < 1 || room.height() < 1)
            return;
        place(fitted(text, room, largest), room, color, alignment);
    }

    // `run`, which fits `room`, centred on the room's height, placed along it by `alignment`.
    void place(GlyphRun run, const QRectF& room, const QColor& color, Qt::Alignment alignment) {
        const QSizeF size = run.size();
        qreal left = room.left();
        if (alignment & Qt::AlignRight)
            left = room.right() - size.width();
        else if (alignment & Qt::AlignHCenter)
            left = room.center().x() - size.width() / 2;
        const QRectF box(left, room.center().y() - size.height() / 2, size.width(), size.height());
        // Copied before the run is moved into the item, since the report needs the text as well.
        const QString text = run.text;
        SceneItem item;
        item.rect = box;
        item.color = color;
        item.run = std::move(run);
        m_scene.items.push_back(std::move(item));
        m_scene.report.texts.push_back({text, box, room});
    }

  private:
    // Not owned: the scene has to outlive the builder.
    LcdScene& m_scene;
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

// Works inwards from both ends: the clock at the right and the route at the left get widths
// derived from the band's height, and the headsign takes what is left between them. In a header
// 100 high the inner height is 76, so the clock gets about 213 and the route about 274.
void drawHeader(SceneBuilder& scene, const drive::BusState& state, const LcdLayout& layout,
                const ThemeColors& colors, const QDateTime& now) {
    scene.fill(layout.header, colors.band);
    const QRectF inner = inset(layout.header, layout.header.height() * 0.12);
    const qreal clockWidth = inner.height() * 2.8;
    const QRectF clock(inner.right() - clockWidth, inner.top(), clockWidth, inner.height());
    scene.text(now.time().toString(QStringLiteral("hh:mm")), clock, colors.bandText,
               Qt::AlignRight);
    // Without stops there is no route to name, so the band carries the clock alone.
    if (state.route.StopCount <= 0)
        return;
    const qreal routeWidth = inner.height() * 3.6;
    const QRectF route(inner.left(), inner.top(), routeWidth, inner.height());
    scene.text(fares::RouteNumberText(state.route.RouteText) + QStringLiteral("系統"), route,
               colors.bandText, Qt::AlignLeft);
    const qreal gap = inner.height() * 0.4;
    const QRectF headsign(QPointF(route.right() + gap, inner.top()),
                          QPointF(clock.left() - gap, inner.bottom()));
    if (!state.headsign.isEmpty())
        scene.text(state.headsign, headsign, colors.bandText, Qt::AlignLeft);
}

// The body has to be added before its text, because shapes are painted in the order they were
// added.
void drawLamp(SceneBuilder& scene, const QRectF& room, const QString& text, const QColor& color,
              const QColor& textColor) {
    scene.fill(room, color, room.height() * 0.2);
    scene.text(text, inset(room, room.height() * 0.15), textColor, Qt::AlignHCenter);
}

// Every part has a fixed band of the pane's height, so a text that is missing leaves its band
// blank and the others do not move.
void drawStopPane(SceneBuilder& scene, const drive::BusState& state, const LcdLayout& layout,
                  const ThemeColors& colors, const QDateTime& now, PictureReport& report) {
    const qreal margin = std::min(layout.stopPane.width(), layout.stopPane.height()) * 0.04;
    const QRectF pane = inset(layout.stopPane, margin);
    const StopWords words = StopWordsOf(state);
    // Set before the early return, so the count is reported even while the waiting message is
    // shown.
    report.lineCount = int(words.lines.size());
    // A lamp test draws the full pane even when no route is set.
    if (!state.routeSet && !state.lampTest) {
        scene.text(QStringLiteral("系統設定を待っています"), band(pane, 0.3, 0.42), colors.quiet,
                   Qt::AlignLeft);
        return;
    }
    scene.text(QStringLiteral("次は"), band(pane, 0.0, 0.1), colors.quiet, Qt::AlignLeft);
    scene.text(words.reading, band(pane, 0.11, 0.19), colors.quiet, Qt::AlignLeft);
    scene.text(state.stopName, band(pane, 0.2, 0.45), colors.text, Qt::AlignLeft);
    if (!words.lines.empty()) {
        // The time selects the line, so composing the same state later can show another language.
        // The check above keeps an empty list from being indexed.
        const ForeignLine& line = words.lines[size_t(LineAt(now, int(words.lines.size())))];
        scene.text(line.text, band(pane, 0.46, 0.54), colors.quiet, Qt::AlignLeft);
    }
    scene.fill(band(pane, 0.575, 0.58), colors.rule);
    // At most two later stops: their rows span 0.60 to 0.69 and 0.71 to 0.80 of the pane, which
    // leaves them clear of the lamps at 0.85.
    for (int later = 0; later < 2 && later < state.stopsAfter.size(); ++later) {
        const QRectF row = band(pane, 0.6 + later * 0.11, 0.69 + later * 0.11);
        const qreal labelWidth = row.height() * 3.2;
        scene.text(QStringLiteral("その次"),
                   QRectF(row.left(), row.top(), labelWidth, row.height()), colors.quiet,
                   Qt::AlignLeft);
        scene.text(state.stopsAfter[later],
                   QRectF(QPointF(row.left() + labelWidth, row.top()), row.bottomRight()),
                   colors.text, Qt::AlignLeft);
    }
    // The two lamps are independent and can be lit together, so one is placed from the left edge
    // and the other from the right.
    const QRectF lamps = band(pane, 0.85, 1.0);
    const qreal lampWidth = lamps.height() * 4.2;
    if (state.nightFare) {
        drawLamp(scene, QRectF(lamps.left(), lamps.top(), lampWidth * 0.7, lamps.height()),
                 QStringLiteral("深夜"), colors.nightLamp, colors.lampText);
    }
    if (state.stopRequested) {
        drawLamp(scene, QRectF(lamps.right() - lampWidth, lamps.top(), lampWidth, lamps.height()),
                 QStringLiteral("とまります"), colors.stopLamp, colors.lampText);
    }
}

// One row of other fares under the cash fare: its label, and the fare at the row's end.
struct OtherFareRow {
    QString label;
    // Empty where this ticket lacks a fare that another ticket has; the row then keeps its place
    // but stays blank.
    std::optional<int> fare;
};

// The rows under a cash fare in `rooms`, one a row: the label at the row's start, the fare at
// its end. Every text of them takes one size, the largest at which each row's label and fare
// fit side by side, so the rows line up as a small table.
void drawOtherFares(SceneBuilder& scene, const std::vector<OtherFareRow>& rows, const QRectF& rooms,
                    const ThemeColors& colors) {
    // The floor of 1 avoids a division by zero for an empty list.
    const qreal share = 1.0 / qreal(std::max<size_t>(rows.size(), 1));
    const auto room = [&](size_t row) {
        return inset(band(rooms, qreal(row) * share, qreal(row + 1) * share),
                     rooms.height() * share * 0.08);
    };
    const QString gap = QStringLiteral(" ");
    int pixels = std::max(1, int(room(0).height()));
    // The first pass only finds the size: if the rows alone would fit at 20, 17 and 19 pixels, all
    // are set at 17. Rows without a fare draw nothing, so they must not shrink the rest.
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].fare) {
            // Measured as one text with a space in it, so that label and fare cannot touch when
            // they are set apart at the two ends.
            const QString both = rows[row].label + gap + fareText(*rows[row].fare);
            pixels = std::min(pixels, SceneBuilder::fitted(both, room(row)).font.pixelSize());
        }
    }
    const QFont font(Face);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row].fare)
            continue;
        // Both fit beside each other at `pixels`: the label from the row's start, the fare in
        // the rest.
        GlyphRun label = SetText(rows[row].label, font, pixels);
        QRectF labelRoom = room(row);
        labelRoom.setWidth(label.size().width());
        QRectF fareRoom = room(row);
        fareRoom.setLeft(labelRoom.right());
        // place() rather than text(), which would fit each piece again by itself and could undo
        // the common size.
        scene.place(std::move(label), labelRoom, colors.quiet, Qt::AlignLeft);
        scene.place(SetText(fareText(*rows[row].fare), font, pixels), fareRoom, colors.text,
                    Qt::AlignRight);
    }
}

// Reads the page and the page count from `report`, so both must be set before the call, and adds
// the numbers of the tickets it draws.
void drawFarePane(SceneBuilder& scene, const std::vector<TicketFare>& tickets,
                  const OtherFareRows& rows, const LcdLayout& layout, const ThemeColors& colors,
                  PictureReport& report) {
    // The rule lies on the side that borders the stop pane: the left edge in a wide picture, the
    // top edge in a tall one. It is at least one pixel thick so that it does not vanish on small
    // screens.
    if (!layout.portrait)
        scene.fill(QRectF(layout.farePane.left(), layout.farePane.top(),
                          std::max(1.0, layout.farePane.width() * 0.004), layout.farePane.height()),
                   colors.rule);
    else
        scene.fill(QRectF(layout.farePane.left(), layout.farePane.top(), layout.farePane.width(),
                          std::max(1.0, layout.farePane.height() * 0.004)),
                   colors.rule);
    const QRectF title = layout.fareTitle;
    scene.text(QStringLiteral("整理券番号　運賃"),
               QRectF(title.left(), title.top(), title.width() * 0.7, title.height()), colors.quiet,
               Qt::AlignLeft, title.height() * 0.7);
    // The page counts from 0 inside and from 1 on the screen. The mark starts at 72% of the title
    // row, past the 70% given to the title.
    if (report.pageCount > 1) {
        scene.text(QStringLiteral("%1/%2").arg(report.page + 1).arg(report.pageCount),
                   QRectF(title.left() + title.width() * 0.72, title.top(), title.width() * 0.28,
                          title.height()),
                   colors.text, Qt::AlignRight, title.height() * 0.8);
    }
    // With room for 12 tickets a page, page 2 of 30 tickets covers indexes 24 to 29; the minimum
    // below cuts the last page short.
    const int first = report.page * layout.capacity();
    const int last = std::min<int>(int(tickets.size()), first + layout.capacity());
    for (int index = first; index < last; ++index) {
        const TicketFare& ticket = tickets[size_t(index)];
        report.tickets.push_back(ticket.ticket);
        const QRectF cell = layout.cell(index - first);
        const QRectF inner = inset(cell, std::min(cell.width(), cell.height()) * 0.05);
        // The ticket number over its cash fare, the other fares in rows below.
        const QRectF cash = band(inner, 0.0, layout.cashShare());
        // The number and the cash fare scale with the cash part: it is the whole inner cell
        // without other rows, and 0.16 / (0.16 + 3 * 0.055), about 49% of its height, with three.
        const QRectF number = band(cash, 0.0, 0.38);
        scene.fill(number, colors.band, number.height() * 0.15);
        scene.text(QString::number(ticket.ticket), inset(number, number.height() * 0.1),
                   colors.bandText, Qt::AlignHCenter);
        scene.text(fareText(ticket.fare), band(cash, 0.42, 0.82), colors.text, Qt::AlignHCenter);
        std::vector<OtherFareRow> others;
        // The flags speak for the whole ticket list, not for this ticket, so every cell gets the
        // same rows even where its own fare is empty.
        if (rows.ic)
            others.push_back({QStringLiteral("IC"), ticket.other.ic});
        if (rows.child)
            others.push_back({QStringLiteral("小児"), ticket.other.child});
        if (rows.icChild)
            others.push_back({QStringLiteral("IC小児"), ticket.other.icChild});
        if (!others.empty())
            drawOtherFares(scene, others,
                           QRectF(QPointF(inner.left(), cash.bottom()), inner.bottomRight()),
                           colors);
    }
}

}  // namespace

// Has to derive tickets, rows and layout just as ComposeLcd does, or a caller turning pages would
// count differently from the picture.
int PageCount(const drive::BusState& state, const QSize& size) {
    const std::vector<TicketFare> tickets = TicketsInUse(state);
    return PagesFor(int(tickets.size()),
                    LayOut(QSizeF(size), OtherRowsOf(tickets).count()).capacity());
}

LcdScene ComposeLcd(const drive::BusState& state, const QSize& size, Theme theme, int page,
                    const QDateTime& now) {
    LcdScene scene;
    const ThemeColors colors = ColorsOf(theme);
    const std::vector<TicketFare> tickets = TicketsInUse(state);
    const OtherFareRows rows = OtherRowsOf(tickets);
    const LcdLayout layout = LayOut(QSizeF(size), rows.count());
    scene.size = size;
    scene.background = colors.background;
    scene.report.portrait = layout.portrait;
    // A cleared display is the background alone, and its report keeps the defaults of page 0 out
    // of 1.
    if (state.cleared)
        return scene;
    PictureReport& report = scene.report;
    report.pageCount = PagesFor(int(tickets.size()), layout.capacity());
    // The remainder of a negative number is negative in C++, hence the second step: page -1 of 3
    // gives -1, then 2, the last page, while page 7 gives 1.
    report.page = ((page % report.pageCount) + report.pageCount) % report.pageCount;
    SceneBuilder builder(scene);
    drawHeader(builder, state, layout, colors, now);
    drawStopPane(builder, state, layout, colors, now, report);
    drawFarePane(builder, tickets, rows, layout, colors, report);
    return scene;
}

QRect SceneItem::bounds() const {
    // Antialiased edges and glyph images reach a pixel or two past the box.
    return rect.toAlignedRect().adjusted(-2, -2, 2, 2);
}

// Text and pixel size stand in for the whole run: its glyphs and metrics follow from them as long
// as all texts are set in one face. Comparing them keeps ChangedRegion cheap.
bool SceneItem::operator==(const SceneItem& other) const {
    return rect == other.rect && color == other.color && radius == other.radius &&
           run.text == other.run.text && run.font.pixelSize() == other.run.font.pixelSize();
}

void PaintScene(QPainter& painter, const LcdScene& scene, const QRegion& region) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes that only partly reach the region are drawn whole, and the clip keeps them from
    // blending a second time over pixels that were not cleared.
    painter.setClipRegion(region);
    const QRect whole(QPoint(0, 0), scene.size);
    // Cutting each part to the picture keeps the background from spilling over when the region is
    // larger than the scene.
    for (const QRect& part : region)
        painter.fillRect(part & whole, scene.background);
    painter.setPen(Qt::NoPen);
    for (const SceneItem& item : scene.items) {
        if (!region.intersects(item.bounds()))
            continue;
        if (!item.run.text.isEmpty()) {
            // DrawRun wants the baseline, which lies one ascent below the top of the box.
            DrawRun(painter, item.run, QPointF(item.rect.left(), item.rect.top() + item.run.ascent),
                    item.color);
        } else if (item.radius > 0) {
            painter.setBrush(item.color);
            painter.drawRoundedRect(item.rect, item.radius, item.radius);
        } else {
            painter.fillRect(item.rect, item.color);
        }
    }
    painter.restore();
}

// A new size or background touches every pixel, so the shapes need no comparing then.
QRegion ChangedRegion(const LcdScene& before, const LcdScene& after) {
    if (before.size != after.size || before.background != after.background)
        return QRect(QPoint(0, 0), after.size);
    QRegion changed;
    // Pictures of one size mostly hold the same shapes in the same order: the shape in the same
    // place is looked at first.
    const auto addMissing = [&](const LcdScene& from, const LcdScene& in) {
        for (size_t index = 0; index < from.items.size(); ++index) {
            const SceneItem& item = from.items[index];
            if (index < in.items.size() && in.items[index] == item)
                continue;
            // An added or dropped shape shifts all those after it, so an item not found at its own
            // index is looked for in the whole list before it counts as changed.
            if (std::find(in.items.begin(), in.items.end(), item) == in.items.end())
                changed += item.bounds();
        }
    };
    // Both directions are needed: the first covers places where an old shape must be wiped, the
    // second those where a new one appears. When the clock turns from 10:41 to 10:42, both boxes
    // are repainted.
    addMissing(before, after);
    addMissing(after, before);
    return changed;
}

PictureReport DrawLcd(QPainter& painter, const drive::BusState& state, const QSize& size,
                      Theme theme, int page, const QDateTime& now) {
    // The report is complete once the scene is composed; painting adds nothing to it.
    const LcdScene scene = ComposeLcd(state, size, theme, page, now);
    PaintScene(painter, scene, QRect(QPoint(0, 0), size));
    return scene.report;
}

}  // namespace lcd
