/*
 * Measures and paints a radio button's caption with one set of text flags and one markWidth(), so
 * that the height reported to a layout is the height the wrapped caption needs when painted.
 */
#include "desktop/WrappingRadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

constexpr int TextFlags =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
// The width asked for when there is room: long captions wrap from here on.
constexpr int PreferredTextWidth = 300;
constexpr int NarrowestTextWidth = 120;

}  // namespace

int WrappingRadioButton::markWidth() const {
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this) + 2;
}

int WrappingRadioButton::heightForWidth(int width) const {
    // A width smaller than the mark still leaves one pixel to measure in; the rectangle's great
    // height lets the caption wrap freely.
    const int textWidth = std::max(1, width - markWidth());
    const QRect text =
        fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), TextFlags, this->text());
    const int mark = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    return std::max(text.height(), mark) + 2;
}

QSize WrappingRadioButton::sizeHint() const {
    // A caption 450 pixels wide asks for the mark plus 300 here and plus 120 as a minimum; one of
    // 80 asks for the mark plus 81 in both.
    const int oneLine = fontMetrics().horizontalAdvance(text()) + 1;
    const int width = markWidth() + std::min(oneLine, PreferredTextWidth);
    return {width, heightForWidth(width)};
}

QSize WrappingRadioButton::minimumSizeHint() const {
    const int oneLine = fontMetrics().horizontalAdvance(text()) + 1;
    const int width = markWidth() + std::min(oneLine, NarrowestTextWidth);
    return {width, heightForWidth(width)};
}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With no text in the option the style draws the mark alone, and the wrapped caption below is
    // the only one.
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect().adjusted(markWidth(), 0, 0, 0), TextFlags, text());
}
