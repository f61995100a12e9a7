#include "settings/pages/FareTierGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <iterator>

FareTierGroup::FareTierGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("IC運賃と小児運賃"), parent),
      m_tiers(drive::FareTierOptions::Load()) {
    CreateWidgets();
    ConnectWidgets();
}

void FareTierGroup::CreateWidgets() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("小児運賃は半額を切り上げる単位："), this), 0, 0);
    m_childUnits = new QComboBox(this);
    for (const int unit : fares::ChildUnits)
        m_childUnits->addItem(QStringLiteral("%1円").arg(unit), unit);
    m_childUnits->setCurrentIndex(m_childUnits->findData(m_tiers.childUnit));
    layout->addWidget(m_childUnits, 0, 1);
    m_alternate = new QCheckBox(QStringLiteral("IC運賃を交互に表示"), this);
    m_alternate->setChecked(m_tiers.alternateIc);
    layout->addWidget(m_alternate, 1, 0, 1, 2);
    layout->setColumnStretch(2, 1);
}

void FareTierGroup::ConnectWidgets() {
    connect(m_childUnits, &QComboBox::currentIndexChanged, this, [this] { store(); });
    connect(m_alternate, &QCheckBox::toggled, this, [this] { store(); });
}

void FareTierGroup::store() {
    m_tiers.childUnit = m_childUnits->currentData().toInt();
    m_tiers.alternateIc = m_alternate->isChecked();
    m_tiers.save();
}
