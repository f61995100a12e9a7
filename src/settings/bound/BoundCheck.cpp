/*
 * Keeps a check box and its field equal in both directions. The operator's changes reach the field
 * through stateChanged; put() goes the other way with the box's signals blocked, and Show() then
 * raises toggled itself.
 */
#include "settings/bound/BoundCheck.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {

qint16 checkValue(Qt::CheckState state) {
    switch (state) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        case Qt::Unchecked:
            break;
    }
    return 0;
}

}  // namespace

BoundCheck::BoundCheck(QCheckBox& box, qint16& field)
    : BoundControl(&box), m_box(box), m_field(field) {
    put();
    connect(&box, &QCheckBox::stateChanged, this, [this](int state) {
        // A greyed value comes only from the record; the operator's clicks go between the two.
        if (state != Qt::PartiallyChecked)
            m_box.setTristate(false);
        m_field = checkValue(static_cast<Qt::CheckState>(state));
    });
}

void BoundCheck::put() {
    const QSignalBlocker blocker(m_box);
    if (m_field == 2) {
        // Qt turns the third state on by itself when a box is set to partially checked.
        m_box.setCheckState(Qt::PartiallyChecked);
    } else {
        m_box.setTristate(false);
        m_box.setChecked(m_field == 1);
    }
    // Reading the box back normalises the field: a stored 5 shows as unchecked and becomes 0.
    m_field = checkValue(m_box.checkState());
}

void BoundCheck::Show() {
    put();
    emit m_box.toggled(m_box.isChecked());
}
