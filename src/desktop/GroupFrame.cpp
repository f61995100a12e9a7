/*
 * Paints a titled group frame by filling in a QStyleOptionGroupBox and handing it to the current
 * style. setTitle stores the text and schedules a repaint, and paintEvent reads it from there.
 */
#include "desktop/GroupFrame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent) {
    // The GroupBox control type lets the style choose layout spacing as for a real group box.
    setSizePolicy(
        QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::GroupBox));
    setTitle(title);
}

QString GroupFrame::title() const {
    return m_title;
}

void GroupFrame::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    // The title is only painted, so assistive tools get it as the accessible name.
    setAccessibleName(title);
    update();
}

// The options of a plain QGroupBox: left-aligned title, one-pixel frame, never hovered.
void GroupFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    option.initFrom(this);
    option.state &= ~QStyle::State_MouseOver;
    option.text = m_title;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::AlignLeft;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!m_title.isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    option.textColor =
        QColor(style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, this));
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
