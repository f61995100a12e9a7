/*
 * Paints a ticket's elements in the order of their list, so a later one lies over an earlier one
 * where they meet. Draw opens one painter on the image and hands it to a helper chosen by kind;
 * the patterns of texts and barcodes are filled with the stop's data on the way. The text, frame
 * and line helpers share that painter and set their own pen rather than rely on what the element
 * before left behind.
 */
#include "tickets/TicketDrawing.h"

#include <QPainter>

#include "tickets/Barcode.h"
#include "tickets/TicketFields.h"
#include "tickets/TicketTextLayout.h"

namespace TicketDrawing {
namespace {

Qt::Alignment alignmentOf(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return Qt::AlignHCenter;
        case TextAlign::Right:
            return Qt::AlignRight;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

void drawText(QPainter& painter, const TicketElement& element, const TicketData& data) {
    const TicketTextLayout layout =
        LayOutTicketText(element, TicketFields::Fill(element.pattern, data));
    // The clip set below would otherwise stay on the shared painter and cut the elements drawn
    // after this text.
    painter.save();
    // Nothing of a text shows outside its box.
    painter.setClipRect(element.box);
    painter.setFont(layout.font);
    painter.setPen(Qt::black);
    for (int i = 0; i < layout.lines.size(); ++i) {
        // TextDontClip leaves the cutting to the clip on the whole box, so a glyph larger than its
        // own line's box is not cut there.
        painter.drawText(layout.LineBox(element.box, i),
                         alignmentOf(element.align) | Qt::AlignVCenter | Qt::TextDontClip,
                         layout.lines[i]);
    }
    painter.restore();
}

void drawOutline(QPainter& painter, const TicketElement& element) {
    QPen pen(Qt::black, element.lineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen runs inside the box, so a frame at the ticket's edge shows whole.
    const qreal inset = element.lineWidth / 2.0;
    // A line width of 3 gives an inset of 1.5, which puts the stroke's outer edge on the edge of
    // the box.
    painter.drawRect(QRectF(element.box).adjusted(inset, inset, -inset, -inset));
}

void drawLine(QPainter& painter, const TicketElement& element) {
    painter.setPen(QPen(Qt::black, element.lineWidth));
    painter.drawLine(element.from, element.to);
}

}  // namespace

void Draw(QImage& image, const TicketDescription& ticket, const TicketData& data) {
    QPainter painter(&image);
    for (const TicketElement& element : ticket.elements) {
        switch (element.kind) {
            case TicketElementKind::Text:
                drawText(painter, element, data);
                break;
            case TicketElementKind::Frame:
                drawOutline(painter, element);
                break;
            case TicketElementKind::Line:
                drawLine(painter, element);
                break;
            case TicketElementKind::Barcode:
                Barcode::Draw(painter, element.symbology, TicketFields::Fill(element.pattern, data),
                              element.box);
                break;
        }
    }
}

}  // namespace TicketDrawing
