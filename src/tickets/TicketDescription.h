#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "tickets/PluginInfo.h"

enum class TicketElementKind { Text, Frame, Line, Barcode };
enum class Symbology { Code128, Itf, Qr };
enum class TextAlign { Left, Center, Right };
// What a text too wide for its box does: run past it (and be cut by the box), shrink to the
// box's width down to a least size, or break into lines within the box's height.
enum class TextFit { None, Shrink, Wrap };

// One thing drawn on the ticket. Which members count depends on the kind: a text fills its
// pattern into `box`; a frame outlines `box`; a line runs from `from` to `to`; a barcode
// encodes its filled pattern into `box`.
struct TicketElement {
    TicketElementKind kind = TicketElementKind::Text;
    QRect box;
    QPoint from;
    QPoint to;
    int lineWidth = 1;
    // Texts and barcode contents, with fields such as "{stop}" still in them.
    QString pattern;
    int pixelSize = 12;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    QString face;
    TextFit fit = TextFit::None;
    // The least pixel height a shrinking text takes before it is cut with "…".
    int minPixelSize = 12;
    Symbology symbology = Symbology::Code128;
};

// A ticket plug-in as read from its file: what it reports, its notes and company names, and
// the ticket drawn as a list of elements. Nothing in it is ever run.
struct TicketDescription {
    PluginInfo info;
    QString notes;
    QStringList companies;
    std::vector<TicketElement> elements;
};
