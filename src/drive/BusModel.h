#pragma once

#include <QObject>

#include "drive/BusState.h"

namespace drive {

// The one model of what the bus shows. The drive writes it; every view (the board, the control
// panel, the passenger display) reads it when told it changed, and nothing else.
class BusModel : public QObject {
    Q_OBJECT
  public:
    const BusState& state() const { return m_state; }

    // Changes the state with `change` and tells the views which parts it touched.
    template <typename Change>
    void update(BusParts parts, Change&& change) {
        change(m_state);
        emit changed(m_state, parts);
    }

  signals:
    void changed(const drive::BusState& state, drive::BusParts parts);

  private:
    BusState m_state;
};

}  // namespace drive
