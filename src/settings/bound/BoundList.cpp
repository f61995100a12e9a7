/*
 * Keeps a drop-down list and its position field equal. The list must be filled before this object
 * is made, since an empty one turns the field into -1.
 */
#include "settings/bound/BoundList.h"

#include <QComboBox>
#include <QSignalBlocker>

BoundList::BoundList(QComboBox& list, qint16& field)
    : BoundControl(&list), m_list(list), m_field(field) {
    put();
    connect(&list, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_field = static_cast<qint16>(index); });
}

void BoundList::put() {
    const QSignalBlocker blocker(m_list);
    // In a list of three entries a stored 5 selects nothing, and the next line then stores -1.
    m_list.setCurrentIndex(m_field >= 0 && m_field < m_list.count() ? m_field : -1);
    m_field = static_cast<qint16>(m_list.currentIndex());
}

void BoundList::Show() {
    put();
    emit m_list.currentIndexChanged(m_list.currentIndex());
}
