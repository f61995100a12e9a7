/*
 * Paints a push button in two passes: the style draws it without a caption, then the caption goes
 * on top with centring and word wrap.
 */
#include "desktop/WrappingButton.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

QString WrappingButton::Lines(const QString& caption) {
    static const QRegularExpression ideographicSpaces(QStringLiteral("\u3000+"));
    // Skipping empty parts keeps leading or trailing ideographic spaces from adding blank lines.
    return caption.split(ideographicSpaces, Qt::SkipEmptyParts).join(u'\n');
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                     Lines(text()));
}
