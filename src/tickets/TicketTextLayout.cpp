/*
 * Turns a ticket text into a font and lines by the element's fitting rule. The public entry point
 * picks one line in a shrinking font, broken lines at the full size, or the text untouched.
 * Measuring uses the same font that is stored in the result, so the lines hold for a drawing made
 * with that font.
 */
#include "tickets/TicketTextLayout.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace {

QString withoutTrailingSpace(QString line) {
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

// Steps down one pixel at a time and takes the first size whose width fits. If none does, the font
// is left at minPixelSize and the text is cut there. Needs pixelSize >= minPixelSize, since the
// loop is what sets the font.
TicketTextLayout shrink(const TicketElement& element, const QString& text) {
    TicketTextLayout layout;
    for (int size = element.pixelSize; size >= element.minPixelSize; --size) {
        layout.font = TicketTextFont(element, size);
        if (QFontMetrics(layout.font).horizontalAdvance(text) <= element.box.width()) {
            layout.lines = QStringList{text};
            return layout;
        }
    }
    layout.lines = QStringList{
        QFontMetrics(layout.font).elidedText(text, Qt::ElideRight, element.box.width())};
    return layout;
}

TicketTextLayout wrap(const TicketElement& element, const QString& text) {
    TicketTextLayout layout;
    layout.font = TicketTextFont(element, element.pixelSize);
    const QFontMetrics metrics(layout.font);
    // At least one line, even in a box lower than the spacing; a height of 50 with a spacing of 16
    // gives 3.
    const qsizetype room = std::max(1, element.box.height() / metrics.lineSpacing());

    QTextLayout breaking(text, layout.font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    breaking.setTextOption(option);
    std::vector<qsizetype> starts;
    breaking.beginLayout();
    for (QTextLine line = breaking.createLine(); line.isValid(); line = breaking.createLine()) {
        line.setLineWidth(element.box.width());
        starts.push_back(line.textStart());
    }
    breaking.endLayout();
    starts.push_back(text.size());

    const qsizetype count = std::min<qsizetype>(room, qsizetype(starts.size()) - 1);
    for (qsizetype i = 0; i < count; ++i)
        layout.lines << withoutTrailingSpace(text.mid(starts[i], starts[i + 1] - starts[i]));
    if (count < qsizetype(starts.size()) - 1) {
        // No room for the rest: the last line takes it, cut to the width.
        layout.lines.back() = metrics.elidedText(withoutTrailingSpace(text.mid(starts[count - 1])),
                                                 Qt::ElideRight, element.box.width());
    }
    return layout;
}

}  // namespace

QRect TicketTextLayout::LineBox(const QRect& box, int index) const {
    const int spacing = QFontMetrics(font).lineSpacing();
    // Two lines of spacing 20 in a box at top 10, 60 high, start at 10 + (60 - 40) / 2 = 20.
    const int top = box.top() + (box.height() - spacing * int(lines.size())) / 2;
    return {box.left(), top + index * spacing, box.width(), spacing};
}

QFont TicketTextFont(const TicketElement& element, int pixelSize) {
    QFont font(element.face.isEmpty() ? DefaultTicketFace : element.face);
    font.setPixelSize(pixelSize);
    font.setBold(element.bold);
    return font;
}

TicketTextLayout LayOutTicketText(const TicketElement& element, const QString& text) {
    switch (element.fit) {
        case TextFit::Shrink:
            return shrink(element, text);
        case TextFit::Wrap:
            return wrap(element, text);
        case TextFit::None:
            break;
    }
    return {TicketTextFont(element, element.pixelSize), QStringList{text}};
}
