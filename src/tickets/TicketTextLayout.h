#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

#include "tickets/TicketDescription.h"

// How a text element of a ticket sets its filled-in text in its box, by the element's fitting
// rule. The drawing draws exactly these lines in this font.
struct TicketTextLayout {
    QFont font;
    // Top to bottom; a text that did not fit ends in "…".
    QStringList lines;

    // The box of line `index`: the box's width, one line spacing high, the lines together
    // centred down the element's box.
    QRect LineBox(const QRect& box, int index) const;
};

// The face of texts that name none.
inline const QString DefaultTicketFace = QStringLiteral("ＭＳ ゴシック");

// The font of `element` at `pixelSize`.
QFont TicketTextFont(const TicketElement& element, int pixelSize);

TicketTextLayout LayOutTicketText(const TicketElement& element, const QString& text);
