/*
 * Copies the field to the label at construction and in Show(); setText() writes both. The two are
 * held by reference and must outlive this object.
 */
#include "settings/bound/BoundCaption.h"

#include <QLabel>

BoundCaption::BoundCaption(QLabel& label, QString& field)
    : BoundControl(&label), m_label(label), m_field(field) {
    m_label.setText(m_field);
}

void BoundCaption::setText(const QString& text) {
    m_field = text;
    m_label.setText(text);
}

void BoundCaption::Show() {
    m_label.setText(m_field);
}
