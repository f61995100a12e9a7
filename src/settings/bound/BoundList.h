#pragma once

#include "settings/bound/BoundControl.h"

class QComboBox;

// A drop-down list holding a list position (-1: no entry chosen). A position the list does
// not hold shows no entry, and the field then says so.
class BoundList : public BoundControl {
    Q_OBJECT
  public:
    BoundList(QComboBox& list, qint16& field);
    // Raises the list's currentIndexChanged signal, whether or not the position changed.
    void Show() override;

  private:
    void put();

    QComboBox& m_list;
    qint16& m_field;
};
