#pragma once

#include "settings/bound/BoundControl.h"

class QCheckBox;

// A check box holding a check value: 0 unchecked, 1 checked, 2 greyed.
class BoundCheck : public BoundControl {
    Q_OBJECT
  public:
    BoundCheck(QCheckBox& box, qint16& field);
    // Raises the box's toggled signal, whether or not the state changed.
    void Show() override;

  private:
    void put();

    QCheckBox& m_box;
    qint16& m_field;
};
