/*
 * Loads the box from the field before connecting to it, then stores each textChanged in the field;
 * Show() loads the box again.
 */
#include "settings/bound/BoundText.h"

#include <QLineEdit>

BoundText::BoundText(QLineEdit& box, QString& field)
    : BoundControl(&box), m_box(box), m_field(field) {
    m_box.setText(m_field);
    connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { m_field = text; });
}

void BoundText::Show() {
    m_box.setText(m_field);
}
