#pragma once

#include <QGroupBox>

#include "drive/FareTierOptions.h"

class QCheckBox;
class QComboBox;

// The fare page's group of our own: the unit child fares are rounded up to, and whether the
// board alternates cash and IC fares. They are not in the settings file: the group reads them
// from the program's own settings when made and writes them there on every change.
class FareTierGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit FareTierGroup(QWidget* parent);

    const drive::FareTierOptions& tiers() const { return m_tiers; }
    // "小児運賃の端数": 1円, 5円, 10円.
    QComboBox& childUnitList() { return *m_childUnits; }
    // "IC運賃を交互に表示".
    QCheckBox& alternateCheck() { return *m_alternate; }

  private:
    void CreateWidgets();
    void ConnectWidgets();
    void store();

    drive::FareTierOptions m_tiers;
    QComboBox* m_childUnits = nullptr;
    QCheckBox* m_alternate = nullptr;
};
